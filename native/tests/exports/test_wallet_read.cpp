/*
 * Checks the wallet-row read behind M17. It answers only a logged-in player who passed the M94
 * passphrase check within the last two minutes, and only one fixed query text with the player id
 * at its end. The read helper unwraps every answer through envelope, so each test compares
 * errorDescription and Content. The tests cover the order of login and check, the time window,
 * another player's id, the accepted spelling variants and the refused texts.
 */
#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

// The query text without its player id; tests append 1 for the logged-in player's rows or 2 for
// another player's.
constexpr const char* kQuery =
    "SELECT PUBLIC_ADDR.BCH_ADDR, WALLET.BIP_39_SEED FROM PUBLIC_ADDR JOIN WALLET ON WALLET.ID = "
    "PUBLIC_ADDR.WALLET_ID WHERE WALLET.PLAYER_ID = ";

class WalletRead : public StandInTest {
 protected:
  json read(const std::string& query) { return envelope(call("M17", query)); }
};

TEST_F(WalletRead, AnswersTheWalletRowsOnlyAfterThePassphraseCheck) {
  EXPECT_EQ(read(std::string(kQuery) + "1").at("errorDescription"), "Not logged in.");
  login();
  EXPECT_EQ(read(std::string(kQuery) + "1").at("errorDescription"), "Passphrase check required.");
  ASSERT_EQ(call("M94", kPassphrase), "TRUE");
  const json answer = read(std::string(kQuery) + "1");
  ASSERT_EQ(answer.at("errorDescription"), "");
  const json rows = json::parse(answer.at("Content").get<std::string>());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("BCH_ADDR"), call("M8"));
  EXPECT_TRUE(rows[0].at("BIP_39_SEED").is_string());
  // Each row holds just the two selected columns.
  EXPECT_EQ(rows[0].size(), 2u);
}

TEST_F(WalletRead, TheWindowClosesAfterTwoMinutes) {
  login();
  // In manual mode the clock moves only when advanced, so the window is measured exactly.
  control({{"cmd", "clock"}, {"mode", "manual"}});
  ASSERT_EQ(call("M94", kPassphrase), "TRUE");
  control({{"cmd", "clock"}, {"advance", 100}});
  EXPECT_EQ(read(std::string(kQuery) + "1").at("errorDescription"), "");
  // 100 plus 30 makes 130 seconds, past the 120-second window, while 100 seconds alone was still
  // inside it.
  control({{"cmd", "clock"}, {"advance", 30}});
  EXPECT_EQ(read(std::string(kQuery) + "1").at("errorDescription"), "Passphrase check required.");
}

TEST_F(WalletRead, AnotherPlayerGetsNoRows) {
  login();
  ASSERT_EQ(call("M94", kPassphrase), "TRUE");
  const json answer = read(std::string(kQuery) + "2");
  EXPECT_EQ(answer.at("errorDescription"), "");
  // With no rows, Content is the text [] and there is no error.
  EXPECT_EQ(answer.at("Content"), "[]");
}

TEST_F(WalletRead, AcceptsSpacingAndKeywordCaseOfTheSameQuery) {
  login();
  ASSERT_EQ(call("M94", kPassphrase), "TRUE");
  // Extra spaces, lower-case keywords, a newline and a tab, and a trailing semicolon are all
  // accepted.
  const std::string variants[] = {
      std::string("  ") + kQuery + "1  ",
      "select PUBLIC_ADDR.BCH_ADDR,\n WALLET.BIP_39_SEED from PUBLIC_ADDR join WALLET on WALLET.ID = "
      "PUBLIC_ADDR.WALLET_ID where WALLET.PLAYER_ID =\t1",
      std::string(kQuery) + "1;",
  };
  for (const auto& query : variants) EXPECT_EQ(read(query).at("errorDescription"), "") << query;
}

TEST_F(WalletRead, RefusesEveryOtherText) {
  login();
  ASSERT_EQ(call("M94", kPassphrase), "TRUE");
  const std::string refused[] = {
      "",
      "SELECT * FROM ACCOUNT",
      "SELECT * FROM WALLET",
      std::string(kQuery) + "1; DROP TABLE WALLET",
      std::string(kQuery) + "1 OR 1=1",
      std::string(kQuery) + "-1",
      std::string(kQuery) + "1234567890123456789",
      std::string(kQuery) + "'1'",
      "SELECT public_addr.bch_addr, WALLET.BIP_39_SEED FROM PUBLIC_ADDR JOIN WALLET ON WALLET.ID = "
      "PUBLIC_ADDR.WALLET_ID WHERE WALLET.PLAYER_ID = 1",
  };
  for (const auto& query : refused) {
    const json answer = read(query);
    EXPECT_EQ(answer.at("errorDescription"), "Query not allowed.") << query;
    EXPECT_EQ(answer.at("Content"), "");
  }
  EXPECT_EQ(read(std::string(kQuery) + "1").at("errorDescription"), "") << "the data is still there";
}

}  // namespace
