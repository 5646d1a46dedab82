/*
 * Checks BIP-32 key derivation against the published test vectors one and two. Each case gives a
 * hex seed and a path of child indexes; the test builds the master key from the seed, walks the
 * path, and compares the depth and both serialized forms. Another test shows that chaining single
 * child steps reaches the same key and chain code as deriving the whole path at once. A last test
 * checks that seeds of an unusable length are refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/keys/extended_key.h"
#include "hex.h"

namespace {

using bcr::keys::ExtendedKey;
using bcr::keys::kHardened;
using keys_test::fromHex;

// One published vector: the seed in hex, the child indexes from the master down (empty for the
// master itself, kHardened set for hardened steps), and the expected public and private
// serializations at the end of that path.
struct Bip32Case {
  const char* seed;
  std::vector<std::uint32_t> path;
  const char* xpub;
  const char* xprv;
};

// The seeds of the two chains as hex text; fromHex turns them into bytes before fromSeed reads
// them.
constexpr const char* kSeed1 = "000102030405060708090a0b0c0d0e0f";
constexpr const char* kSeed2 =
    "fffcf9f6f3f0edeae7e4e1dedbd8d5d2cfccc9c6c3c0bdbab7b4b1aeaba8a5a29f9c999693908d8a8784817e7b7875726f6c696663605d5a57"
    "54514e4b484542";

// BIP-32 test vectors 1 and 2: every path of each chain.
const Bip32Case kBip32Cases[] = {
    {kSeed1,
     {},
     "xpub661MyMwAqRbcFtXgS5sYJABqqG9YLmC4Q1Rdap9gSE8NqtwybGhePY2gZ29ESFjqJoCu1Rupje8YtGqsefD265TMg7usUDFdp6W1EGMcet8",
     "xprv9s21ZrQH143K3QTDL4LXw2F7HEK3wJUD2nW2nRk4stbPy6cq3jPPqjiChkVvvNKmPGJxWUtg6LnF5kejMRNNU3TGtRBeJgk33yuGBxrMPHi"},
    {kSeed1,
     {kHardened},
     "xpub68Gmy5EdvgibQVfPdqkBBCHxA5htiqg55crXYuXoQRKfDBFA1WEjWgP6LHhwBZeNK1VTsfTFUHCdrfp1bgwQ9xv5ski8PX9rL2dZXvgGDnw",
     "xprv9uHRZZhk6KAJC1avXpDAp4MDc3sQKNxDiPvvkX8Br5ngLNv1TxvUxt4cV1rGL5hj6KCesnDYUhd7oWgT11eZG7XnxHrnYeSvkzY7d2bhkJ7"},
    {kSeed1,
     {kHardened, 1},
     "xpub6ASuArnXKPbfEwhqN6e3mwBcDTgzisQN1wXN9BJcM47sSikHjJf3UFHKkNAWbWMiGj7Wf5uMash7SyYq527Hqck2AxYysAA7xmALppuCkwQ",
     "xprv9wTYmMFdV23N2TdNG573QoEsfRrWKQgWeibmLntzniatZvR9BmLnvSxqu53Kw1UmYPxLgboyZQaXwTCg8MSY3H2EU4pWcQDnRnrVA1xe8fs"},
    {kSeed1,
     {kHardened, 1, kHardened | 2},
     "xpub6D4BDPcP2GT577Vvch3R8wDkScZWzQzMMUm3PWbmWvVJrZwQY4VUNgqFJPMM3No2dFDFGTsxxpG5uJh7n7epu4trkrX7x7DogT5Uv6fcLW5",
     "xprv9z4pot5VBttmtdRTWfWQmoH1taj2axGVzFqSb8C9xaxKymcFzXBDptWmT7FwuEzG3ryjH4ktypQSAewRiNMjANTtpgP4mLTj34bhnZX7UiM"},
    {kSeed1,
     {kHardened, 1, kHardened | 2, 2},
     "xpub6FHa3pjLCk84BayeJxFW2SP4XRrFd1JYnxeLeU8EqN3vDfZmbqBqaGJAyiLjTAwm6ZLRQUMv1ZACTj37sR62cfN7fe5JnJ7dh8zL4fiyLHV",
     "xprvA2JDeKCSNNZky6uBCviVfJSKyQ1mDYahRjijr5idH2WwLsEd4Hsb2Tyh8RfQMuPh7f7RtyzTtdrbdqqsunu5Mm3wDvUAKRHSC34sJ7in334"},
    {kSeed1,
     {kHardened, 1, kHardened | 2, 2, 1000000000},
     "xpub6H1LXWLaKsWFhvm6RVpEL9P4KfRZSW7abD2ttkWP3SSQvnyA8FSVqNTEcYFgJS2UaFcxupHiYkro49S8yGasTvXEYBVPamhGW6cFJodrTHy",
     "xprvA41z7zogVVwxVSgdKUHDy1SKmdb533PjDz7J6N6mV6uS3ze1ai8FHa8kmHScGpWmj4WggLyQjgPie1rFSruoUihUZREPSL39UNdE3BBDu76"},
    {kSeed2,
     {},
     "xpub661MyMwAqRbcFW31YEwpkMuc5THy2PSt5bDMsktWQcFF8syAmRUapSCGu8ED9W6oDMSgv6Zz8idoc4a6mr8BDzTJY47LJhkJ8UB7WEGuduB",
     "xprv9s21ZrQH143K31xYSDQpPDxsXRTUcvj2iNHm5NUtrGiGG5e2DtALGdso3pGz6ssrdK4PFmM8NSpSBHNqPqm55Qn3LqFtT2emdEXVYsCzC2U"},
    {kSeed2,
     {0},
     "xpub69H7F5d8KSRgmmdJg2KhpAK8SR3DjMwAdkxj3ZuxV27CprR9LgpeyGmXUbC6wb7ERfvrnKZjXoUmmDznezpbZb7ap6r1D3tgFxHmwMkQTPH",
     "xprv9vHkqa6EV4sPZHYqZznhT2NPtPCjKuDKGY38FBWLvgaDx45zo9WQRUT3dKYnjwih2yJD9mkrocEZXo1ex8G81dwSM1fwqWpWkeS3v86pgKt"},
    {kSeed2,
     {0, kHardened | 2147483647},
     "xpub6ASAVgeehLbnwdqV6UKMHVzgqAG8Gr6riv3Fxxpj8ksbH9ebxaEyBLZ85ySDhKiLDBrQSARLq1uNRts8RuJiHjaDMBU4Zn9h8LZNnBC5y4a",
     "xprv9wSp6B7kry3Vj9m1zSnLvN3xH8RdsPP1Mh7fAaR7aRLcQMKTR2vidYEeEg2mUCTAwCd6vnxVrcjfy2kRgVsFawNzmjuHc2YmYRmagcEPdU9"},
    {kSeed2,
     {0, kHardened | 2147483647, 1},
     "xpub6DF8uhdarytz3FWdA8TvFSvvAh8dP3283MY7p2V4SeE2wyWmG5mg5EwVvmdMVCQcoNJxGoWaU9DCWh89LojfZ537wTfunKau47EL2dhHKon",
     "xprv9zFnWC6h2cLgpmSA46vutJzBcfJ8yaJGg8cX1e5StJh45BBciYTRXSd25UEPVuesF9yog62tGAQtHjXajPPdbRCHuWS6T8XA2ECKADdw4Ef"},
    {kSeed2,
     {0, kHardened | 2147483647, 1, kHardened | 2147483646},
     "xpub6ERApfZwUNrhLCkDtcHTcxd75RbzS1ed54G1LkBUHQVHQKqhMkhgbmJbZRkrgZw4koxb5JaHWkY4ALHY2grBGRjaDMzQLcgJvLJuZZvRcEL",
     "xprvA1RpRA33e1JQ7ifknakTFpgNXPmW2YvmhqLQYMmrj4xJXXWYpDPS3xz7iAxn8L39njGVyuoseXzU6rcxFLJ8HFsTjSyQbLYnMpCqE2VbFWc"},
    {kSeed2,
     {0, kHardened | 2147483647, 1, kHardened | 2147483646, 2},
     "xpub6FnCn6nSzZAw5Tw7cgR9bi15UV96gLZhjDstkXXxvCLsUXBGXPdSnLFbdpq8p9HmGsApME5hQTZ3emM2rnY5agb9rXpVGyy3bdW6EEgAtqt",
     "xprvA2nrNbFZABcdryreWet9Ea4LvTJcGsqrMzxHx98MMrotbir7yrKCEXw7nadnHM8Dq38EGfSh6dqA9QWTyefMLEcBYJUuekgW4BYPJcr9E7j"},
};

TEST(ExtendedKey, PublishedVectorsOneAndTwo) {
  for (const Bip32Case& c : kBip32Cases) {
    // The loop runs all twelve cases in one test, so tagging each failure with the expected xpub
    // shows which case broke.
    SCOPED_TRACE(c.xpub);
    const ExtendedKey key = ExtendedKey::fromSeed(fromHex(c.seed)).derive(c.path);
    // Each step adds one level, so the depth equals the path length: 0 for the master and 5 for
    // the longest cases.
    EXPECT_EQ(key.depth(), c.path.size());
    EXPECT_EQ(key.toXpub(), c.xpub);
    EXPECT_EQ(key.toXprv(), c.xprv);
  }
}

// child applies one index at a time, and derive must give the same key for the whole path,
// compared through the private serialization and the chain code.
TEST(ExtendedKey, DerivingStepByStepEqualsDerivingThePath) {
  const ExtendedKey master = ExtendedKey::fromSeed(fromHex(kSeed1));
  const std::vector<std::uint32_t> path{kHardened, 1, kHardened | 2};
  const ExtendedKey stepped = master.child(path[0]).child(path[1]).child(path[2]);
  EXPECT_EQ(stepped.toXprv(), master.derive(path).toXprv());
  EXPECT_EQ(stepped.chainCode(), master.derive(path).chainCode());
}

// 15 and 65 bytes each sit one byte outside the 16-to-64-byte seed range that BIP-32 allows, so
// both must throw invalid_argument.
TEST(ExtendedKey, SeedOfAnUnusableLengthIsRefused) {
  EXPECT_THROW(ExtendedKey::fromSeed(std::vector<std::uint8_t>(15, 1)), std::invalid_argument);
  EXPECT_THROW(ExtendedKey::fromSeed(std::vector<std::uint8_t>(65, 1)), std::invalid_argument);
}

}  // namespace
