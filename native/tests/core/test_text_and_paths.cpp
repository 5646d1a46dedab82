/*
 * Checks the text and path rules the services depend on, each against a table of inputs that must
 * be accepted or refused. The rules covered are decimal argument parsing, UTF-8 validation,
 * counting, cutting and trimming of code points, the resource path filter, Base64 encoding, and
 * recognition of the single wallet query shape with its player id. Each table entry is streamed
 * into the failure message, so a broken case names itself.
 */
#include <gtest/gtest.h>

#include "core/services/resource_server.h"
#include "core/services/wallet_read.h"
#include "core/base/text_rules.h"

namespace {

using namespace bcr;

TEST(DecimalArguments, AcceptOnlyShortDigitStrings) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  // The cut-off is at eighteen digits. Eighteen nines are accepted, but the 19-digit
  // 1000000000000000000 is refused even though it fits in int64. Leading zeros are allowed, so
  // 000123 gives 123, while signs, spaces, points, exponents and hex prefixes are refused.
  const Case cases[] = {{"0", 0},
                        {"1", 1},
                        {"000123", 123},
                        {"999999999999999999", 999999999999999999},
                        {"1000000000000000000", std::nullopt},
                        {"", std::nullopt},
                        {"-1", std::nullopt},
                        {"+1", std::nullopt},
                        {" 1", std::nullopt},
                        {"1.0", std::nullopt},
                        {"1e3", std::nullopt},
                        {"0x10", std::nullopt},
                        {"\xD9\xA1", std::nullopt}};
  // Comparing optionals checks presence as well as value, so a refused string has to give nullopt
  // rather than 0.
  for (const auto& c : cases) EXPECT_EQ(text::parseDecimal(c.text), c.value) << c.text;
}

TEST(Utf8, ValidityAndCutting) {
  EXPECT_TRUE(text::isValidUtf8("plain"));
  EXPECT_TRUE(text::isValidUtf8("fish \xF0\x9F\x90\x9F and caf\xC3\xA9"));
  EXPECT_FALSE(text::isValidUtf8("\xC3"));
  EXPECT_FALSE(text::isValidUtf8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(text::isValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(text::isValidUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
  // Code points are counted, not bytes: the five-byte input gives 4 because its last two bytes
  // form one sequence.
  EXPECT_EQ(text::codePoints("caf\xC3\xA9"), 4u);
  // Cutting to 4 code points keeps that two-byte sequence whole and drops only the trailing s.
  EXPECT_EQ(text::truncate("caf\xC3\xA9s", 4), "caf\xC3\xA9");
  // A limit above the length returns the text unchanged.
  EXPECT_EQ(text::truncate("ab", 5), "ab");
  // Trimming strips spaces, tabs and newlines from both ends but keeps the inner space.
  EXPECT_EQ(text::trim(" \t a b \n"), "a b");
}

TEST(ResourcePaths, StayInsideTheRoot) {
  // Every accepted path is relative, made of non-empty segments of letters, digits, dots, dashes
  // and underscores joined by single slashes.
  const char* accepted[] = {"icons/chat.png", "strings/app_strings.json", "audio/level_up.mp3", "a", "a.b-c_d/e"};
  for (const char* path : accepted) EXPECT_TRUE(resource_server::isConfinedPath(path)) << path;
  // Each refused path breaks one rule on its own: absolute paths, dot segments, empty segments
  // from a doubled or trailing slash, backslashes, drive letters, URL schemes, spaces, percent
  // escapes, a tilde and non-ASCII bytes.
  const char* refused[] = {
      "",    "/icons/chat.png", "icons/../x", "..",       ".",   "icons/./x",         "a//b", "a/", "a\\b", "C:/x",
      "C:x", "http://x/y",      "a b",        "%2e%2e/x", "~/x", "icons/\xC3\xA9.png"};
  for (const char* path : refused) EXPECT_FALSE(resource_server::isConfinedPath(path)) << path;
}

TEST(Base64, StandardAlphabetWithPadding) {
  // Lengths 0 to 6 cover every padding case: one leftover byte gives ==, two leftover bytes give
  // =, and a multiple of three gives none. The last entry checks that high-valued bytes use the /
  // of the standard alphabet.
  const std::pair<std::string, std::string> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {"\xFF\xFE\xFD", "//79"}};
  for (const auto& [plain, encoded] : vectors) EXPECT_EQ(resource_server::encodeBase64(plain), encoded);
}

TEST(WalletQuery, MatchesOnlyTheKnownShape) {
  // The canonical text names player 42, and matchQuery returns that id only when the query has
  // exactly this shape.
  const std::string canonical =
      "SELECT PUBLIC_ADDR.BCH_ADDR, WALLET.BIP_39_SEED FROM PUBLIC_ADDR JOIN WALLET ON WALLET.ID = "
      "PUBLIC_ADDR.WALLET_ID WHERE WALLET.PLAYER_ID = 42";
  EXPECT_EQ(wallet_read::matchQuery(canonical), 42);
  // A trailing space and semicolon are tolerated, but an extra condition such as AND 1=1 makes the
  // match fail, so a widened query yields no id.
  EXPECT_EQ(wallet_read::matchQuery(canonical + " ;"), 42);
  EXPECT_EQ(wallet_read::matchQuery(canonical + " AND 1=1"), std::nullopt);
  EXPECT_EQ(wallet_read::matchQuery("SELECT 1"), std::nullopt);
  std::string renamed = canonical;
  // This replaces the 18 characters of WALLET.BIP_39_SEED with WALLET.PLAYER_ID, so the selected
  // column differs while the rest of the layout stays the same.
  renamed.replace(renamed.find("WALLET.BIP_39_SEED"), 18, "WALLET.PLAYER_ID");
  EXPECT_EQ(wallet_read::matchQuery(renamed), std::nullopt);
}

}  // namespace
