/*
 * Checks that walletData escapes transaction text so that a hash or ticker reads back unchanged
 * through a JSON parser. Each parameter puts one awkward string into both fields of a single
 * transaction. The strings include quotes, backslashes, control and delete bytes, a tab,
 * multi-byte text, and lengths on either side of eight characters.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/model/game_state.h"
#include "core/records/wallet_records.h"

namespace {

using nlohmann::json;

struct TextCase {
  const char* name;
  std::string text;
};

// Gives the test runner the case name instead of the raw string, which may hold control bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class WalletDataTexts : public ::testing::TestWithParam<TextCase> {};

// Whatever a transaction's texts hold, the wallet's JSON reads back to them.
TEST_P(WalletDataTexts, ReadBackAsTheyWere) {
  const std::string& text = GetParam().text;
  bcr::GameState state;
  bcr::WalletTransaction tx;
  tx.id = 7;
  tx.hash = text;
  tx.type = "RECEIVE";
  tx.tokenTicker = text.substr(0, 5);
  state.transactions.push_back(tx);
  const json wallet = json::parse(bcr::records::walletData(state));
  const json& read = wallet.at("Transactions").at(0);
  EXPECT_EQ(read.at("TxHash"), text);
  EXPECT_EQ(read.at("TokenTicker"), text.substr(0, 5));
  EXPECT_EQ(read.at("ID"), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WalletDataTexts,
    ::testing::Values(TextCase{"Empty", ""}, TextCase{"SevenPlain", "abcdefg"}, TextCase{"EightPlain", "abcdefgh"},
                      TextCase{"AHash", std::string(64, 'f')}, TextCase{"QuoteInTheFirstWord", "ab\"cdefghij"},
                      TextCase{"BackslashInTheLastWord", std::string(16, 'a') + "\\"},
                      TextCase{"ControlInAWord",
                               "abc\x01"
                               "defgh"},
                      TextCase{"DeleteInAWord", "abcdefg\x7f"}, TextCase{"TabAtTheEnd", "abcdefghij\t"},
                      TextCase{"Utf8InAWord", "caf\xc3\xa9 au lait"}, TextCase{"SpaceAndTilde", " ~ ~ ~ ~ ~"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
