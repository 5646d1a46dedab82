/*
 * Checks the BIP-39 code against the published English vectors and against bad input. Each vector
 * goes from entropy to words, from words back to entropy, through the validity check and through
 * seed derivation with the passphrase "TREZOR". Results are compared as toHex text, so they match
 * the lowercase table strings directly. Further tests pin the compiled word list by its SHA-256
 * digest and require both the validity check and the entropy decoder to reject malformed phrases.
 * They also require case and whitespace to be normalised before the seed is derived, and unusable
 * entropy sizes to throw. The tests share only constant tables and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/keys/bip39.h"
#include "core/keys/english_words.h"
#include "core/keys/wallet_keys.h"
#include "hex.h"

namespace {

using keys_test::fromHex;
using keys_test::repeat;
using keys_test::toHex;
namespace bip39 = bcr::keys::bip39;

// Rebuilds a text file from the compiled list and hashes it. A changed, missing, extra or
// reordered word changes the digest and fails the test, even if every lookup still works.
TEST(EnglishWords, CompiledListIsTheOfficialFile) {
  std::string file;
  // Every word, the last one included, is followed by '\n', so the hashed text ends in a newline.
  // Joining with separators only would hash different bytes.
  for (std::string_view word : bcr::keys::englishWords()) (file += word) += '\n';
  EXPECT_EQ(toHex(bcr::keys::sha256(bcr::keys::asBytes(file))),
            "2f5eed53a4727b4bf8880d8f3f199efc90e58503646d9ff8eff3a2ed3b24dbda");
}

// One published case: entropy and seed as lowercase hex, and words as the full space-separated
// phrase. words is a std::string so that rows can be built with repeat. The table covers 16, 24
// and 32 bytes of entropy, which give 12, 18 and 24 words. For example, 128 bits plus a 4-bit
// checksum is 132 bits, or twelve 11-bit word indices, and 256 + 8 = 264 bits is 24 words. Each
// seed is 128 hex digits, a 64-byte result.
struct Bip39Vector {
  const char* entropy;
  std::string words;
  const char* seed;  // with the passphrase "TREZOR"
};

// The published BIP-39 English vectors (python-mnemonic's vectors.json).
const Bip39Vector kVectors[] = {
    {"00000000000000000000000000000000", repeat("abandon", 11, "about"),
     "c55257c360c07c72029aebc1b53c05ed0362ada38ead3e3e9efa3708e53495531f09a6987599d18264c1e1c92f2cf141630c7a3c4ab7c81b2"
     "f001698e7463b04"},
    {"7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f", "legal winner thank year wave sausage worth useful legal winner thank yellow",
     "2e8905819b8723fe2c1d161860e5ee1830318dbf49a83bd451cfb8440c28bd6fa457fe1296106559a3c80937a1c1069be3a3a5bd381ee6260"
     "e8d9739fce1f607"},
    {"80808080808080808080808080808080",
     "letter advice cage absurd amount doctor acoustic avoid letter advice cage above",
     "d71de856f81a8acc65e6fc851a38d4d7ec216fd0796d0a6827a3ad6ed5511a30fa280f12eb2e47ed2ac03b5c462a0358d18d69fe4f985ec81"
     "778c1b370b652a8"},
    {"ffffffffffffffffffffffffffffffff", repeat("zoo", 11, "wrong"),
     "ac27495480225222079d7be181583751e86f571027b0497b5b5d11218e0a8a13332572917f0f8e5a589620c6f15b11c61dee327651a14c34e"
     "18231052e48c069"},
    {"000000000000000000000000000000000000000000000000", repeat("abandon", 17, "agent"),
     "035895f2f481b1b0f01fcf8c289c794660b289981a78f8106447707fdd9666ca06da5a9a565181599b79f53b844d8a71dd9f439c52a3d7b3e"
     "8a79c906ac845fa"},
    {"7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f",
     "legal winner thank year wave sausage worth useful legal winner thank year wave sausage worth useful legal will",
     "f2b94508732bcbacbcc020faefecfc89feafa6649a5491b8c952cede496c214a0c7b3c392d168748f2d4a612bada0753b52a1c7ac53c1e93a"
     "bd5c6320b9e95dd"},
    {"808080808080808080808080808080808080808080808080",
     "letter advice cage absurd amount doctor acoustic avoid letter advice cage absurd amount doctor acoustic avoid "
     "letter always",
     "107d7c02a5aa6f38c58083ff74f04c607c2d2c0ecc55501dadd72d025b751bc27fe913ffb796f841c49b1d33b610cf0e91d3aa239027f5e99"
     "fe4ce9e5088cd65"},
    {"ffffffffffffffffffffffffffffffffffffffffffffffff", repeat("zoo", 17, "when"),
     "0cd6e5d827bb62eb8fc1e262254223817fd068a74b5b449cc2f667c3f1f985a76379b43348d952e2265b4cd129090758b3e3c2c49103b5051"
     "aac2eaeb890a528"},
    {"0000000000000000000000000000000000000000000000000000000000000000", repeat("abandon", 23, "art"),
     "bda85446c68413707090a52022edd26a1c9462295029f2e60cd7c4f2bbd3097170af7a4d73245cafa9c3cca8d561a7c3de6f5d4a10be8ed2a"
     "5e608d68f92fcc8"},
    {"7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f",
     "legal winner thank year wave sausage worth useful legal winner thank year wave sausage worth useful legal "
     "winner thank year wave sausage worth title",
     "bc09fca1804f7e69da93c2f2028eb238c227f2e9dda30cd63699232578480a4021b146ad717fbb7e451ce9eb835f43620bf5c514db0f8add4"
     "9f5d121449d3e87"},
    {"8080808080808080808080808080808080808080808080808080808080808080",
     "letter advice cage absurd amount doctor acoustic avoid letter advice cage absurd amount doctor acoustic avoid "
     "letter advice cage absurd amount doctor acoustic bless",
     "c0c519bd0e91a2ed54357d9d1ebef6f5af218a153624cf4f2da911a0ed8f7a09e2ef61af0aca007096df430022f7a2b6fb91661a958909706"
     "9720d015e4e982f"},
    {"ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff", repeat("zoo", 23, "vote"),
     "dd48c104698c30cfe2b6142103248622fb7bb0ff692eebb00089b32d22484e1613912f0a5b694407be899ffd31ed3992c456cdf60f5d4564b"
     "8ba3f05a69890ad"},
    {"9e885d952ad362caeb4efe34a8e91bd2", "ozone drill grab fiber curtain grace pudding thank cruise elder eight picnic",
     "274ddc525802f7c828d8ef7ddbcdc5304e87ac3535913611fbbfa986d0c9e5476c91689f9c8a54fd55bd38606aa6a8595ad213d4c9c9f9aca"
     "3fb217069a41028"},
    {"6610b25967cdcca9d59875f5cb50b0ea75433311869e930b",
     "gravity machine north sort system female filter attitude volume fold club stay feature office ecology stable "
     "narrow fog",
     "628c3827a8823298ee685db84f55caa34b5cc195a778e52d45f59bcf75aba68e4d7590e101dc414bc1bbd5737666fbbef35d1f1903953b666"
     "24f910feef245ac"},
    {"68a79eaca2324873eacc50cb9c6eca8cc68ea5d936f98787c60c7ebc74e6ce7c",
     "hamster diagram private dutch cause delay private meat slide toddler razor book happy fancy gospel tennis "
     "maple dilemma loan word shrug inflict delay length",
     "64c87cde7e12ecf6704ab95bb1408bef047c22db4cc7491c4271d170a1b213d20b385bc1588d9c7b38f1b39d415665b8a9030c9ec653d75e6"
     "5f847d8fc1fc440"},
    {"c0ba5a8e914111210f2bd131f3d5e08d", "scheme spot photo card baby mountain device kick cradle pact join borrow",
     "ea725895aaae8d4c1cf682c1bfd2d358d52ed9f0f0591131b559e2724bb234fca05aa9c02c57407e04ee9dc3b454aa63fbff483a8b11de949"
     "624b9f1831a9612"},
    {"6d9be1ee6ebd27a258115aad99b7317b9c8d28b6d76431c3",
     "horn tenant knee talent sponsor spell gate clip pulse soap slush warm silver nephew swap uncle crack brave",
     "fd579828af3da1d32544ce4db5c73d53fc8acc4ddb1e3b251a31179cdb71e853c56d2fcb11aed39898ce6c34b10b5382772db8796e52837b5"
     "4468aeb312cfc3d"},
    {"9f6a2878b2520799a44ef18bc7df394e7061a224d2c33cd015b157d746869863",
     "panda eyebrow bullet gorilla call smoke muffin taste mesh discover soft ostrich alcohol speed nation flash "
     "devote level hobby quick inner drive ghost inside",
     "72be8e052fc4919d2adf28d5306b5474b0069df35b02303de8c1729c9538dbb6fc2d731d5f832193cd9fb6aeecbc469594a70e3dd50811b50"
     "67f3b88b28c3e8d"},
    {"23db8160a31d3e0dca3688ed941adbf3", "cat swing flag economy stadium alone churn speed unique patch report train",
     "deb5f45449e615feff5640f2e49f933ff51895de3b4381832b3139941c57b59205a42480c52175b6efcffaa58a2503887c1e8b363a707256b"
     "dd2b587b46541f5"},
    {"8197a4a47f0425faeaa69deebc05ca29c0a5b5cc76ceacc0",
     "light rule cinnamon wrap drastic word pride squirrel upgrade then income fatal apart sustain crack supply "
     "proud access",
     "4cbdff1ca2db800fd61cae72a57475fdc6bab03e441fd63f96dabd1f183ef5b782925f00105f318309a7e9c3ea6967c7801e46c8a58082674"
     "c860a37b93eda02"},
    {"066dca1a2bb7e8a1db2832148ce9933eea0f3ac9548d793112d9a95c9407efad",
     "all hour make first leader extend hole alien behind guard gospel lava path output census museum junior mass "
     "reopen famous sing advance salt reform",
     "26e975ec644423f4a4c4f4215ef09b4bd7ef924e85d1d17c4cf3f136c2863cf6df0a475045652c57eb5fb41513ca2a2d67722b77e954b4b3f"
     "c11f7590449191d"},
    {"f30f8c1da665478f49b001d94c5fc452",
     "vessel ladder alter error federal sibling chat ability sun glass valve picture",
     "2aaa9242daafcee6aa9d7269f17d4efe271e1b9a529178d7dc139cd18747090bf9d60295d0ce74309a78852a9caadf0af48aae1c625383962"
     "4076224374bc63f"},
    {"c10ec20dc3cd9f652c7fac2f1230f7a3c828389a14392f05",
     "scissors invite lock maple supreme raw rapid void congress muscle digital elegant little brisk hair mango "
     "congress clump",
     "7b4a10be9d98e6cba265566db7f136718e1398c71cb581e1b2f464cac1ceedf4f3e274dc270003c670ad8d02c4558b2f8e39edea2775c9e23"
     "2c7cb798b069e88"},
    {"f585c11aec520db57dd353c69554b21a89b20fb0650966fa0a9d6f74fd989d8f",
     "void come effort suffer camp survey warrior heavy shoot primary clutch crush open amazing screen patrol group "
     "space point ten exist slush involve unfold",
     "01f5bced59dec48e362f2c45b5de68b9fd6c92c6634f44d6d40aab69056506f0e35524a518034ddc1192e1dacd32c1ed3eaa3c3b131c88ed8"
     "e7e54c49a5d0998"},
};

// Runs all four checks on every row, and SCOPED_TRACE tags any failure with that row's entropy so
// the failing vector can be found. ASSERT_TRUE guards the dereference of the decoded entropy. When
// it fires it returns from the whole test, so later rows go unchecked in that run. Comparing toHex
// output with the table works because both are lowercase.
TEST(Bip39, PublishedVectors) {
  for (const Bip39Vector& v : kVectors) {
    SCOPED_TRACE(v.entropy);
    EXPECT_EQ(bip39::entropyToMnemonic(fromHex(v.entropy)), v.words);
    const auto entropy = bip39::mnemonicToEntropy(v.words);
    ASSERT_TRUE(entropy.has_value());
    EXPECT_EQ(toHex(*entropy), v.entropy);
    EXPECT_TRUE(bcr::keys::isValidMnemonic(v.words));
    EXPECT_EQ(toHex(bcr::keys::mnemonicToSeed(v.words, "TREZOR")), v.seed);
  }
}

// Each string must fail both isValidMnemonic and mnemonicToEntropy, so the two paths agree on what
// is refused. repeat counts only the copies before the last word. So repeat("abandon", 10,
// "about") is 10 + 1 = 11 words, one short of the smallest length in the vectors, and 26 copies
// plus one give 27, beyond the largest. The remaining rows break the checksum, spoil one word or
// add a word that is not in the list.
TEST(Bip39, RejectsWhatIsNotAValidMnemonic) {
  const std::string cases[] = {
      "",
      repeat("abandon", 11, "abandon"),              // checksum does not match
      repeat("zoo", 11, "zoo"),                      // checksum does not match
      repeat("abandon", 10, "about"),                // eleven words
      repeat("abandon", 12, "about"),                // thirteen words
      repeat("abandon", 26, "about"),                // twenty-seven words
      repeat("abandon", 11, "abou"),                 // not a list word
      repeat("abandon", 11, "about!"),               // not a list word
      repeat("abandon", 11, "aboutabandon"),         // words run together
      repeat("abandon", 11, "about") + " \xc3\xa9",  // a thirteenth, non-list word
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(bcr::keys::isValidMnemonic(text));
    EXPECT_FALSE(bip39::mnemonicToEntropy(text).has_value());
  }
}

// The typed phrase has twelve words with capitals, a tab, a newline, doubled spaces and spaces at
// both ends. normalizeMnemonic must turn it into exactly the single-spaced lowercase canonical
// phrase. The equal seeds show that mnemonicToSeed normalises its input before deriving, since the
// raw typed bytes would hash differently.
TEST(Bip39, TypedCaseAndSpacingAreNormalised) {
  const std::string canonical = repeat("abandon", 11, "about");
  const std::string typed =
      "  Abandon abandon\tABANDON abandon abandon abandon\n abandon abandon abandon abandon  abandon About ";
  EXPECT_EQ(bip39::normalizeMnemonic(typed), canonical);
  EXPECT_TRUE(bcr::keys::isValidMnemonic(typed));
  EXPECT_EQ(bcr::keys::mnemonicToSeed(typed, "TREZOR"), bcr::keys::mnemonicToSeed(canonical, "TREZOR"));
}

// The vectors show 16, 24 and 32 bytes accepted. These sizes fall below that range (0, 12), just
// either side of 16 (15, 17) and above it (36). Each buffer is filled with 1s and must throw
// std::invalid_argument, and the streamed size names the one that failed.
TEST(Bip39, EntropyOfAnUnusableSizeIsRefused) {
  for (std::size_t size : {0U, 12U, 15U, 17U, 36U}) {
    EXPECT_THROW(bip39::entropyToMnemonic(std::vector<std::uint8_t>(size, 1)), std::invalid_argument) << size;
  }
}

}  // namespace
