#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include "support/stand_in_test.h"
#include "support/write_lock.h"

namespace {

using nlohmann::json;

class SavedCommands : public StandInTest {
 protected:
  std::size_t transactionCount() { return state().at("transactions").size(); }
  static std::size_t walletLength(const std::string& answer) { return json::parse(answer).at("Transactions").size(); }
};

TEST_F(SavedCommands, EveryAnsweredCommandSurvivesAKilledProcess) {
  GTEST_FLAG_SET(death_test_style, "fast");
  login();
  // A long history first, so that the commands below change a few of its chunks.
  json history = json::array();
  for (int n = 0; n < 500; ++n) {
    history.push_back({{"id", n + 1},
                       {"hash", std::string(64, 'd')},
                       {"type", "RECEIVE"},
                       {"value", 1000 + n},
                       {"date", kFrozenTime - 10'000 + n}});
  }
  ASSERT_TRUE(control({{"cmd", "scenario"},
                       {"json", {{"transactions", history}, {"nextTransactionId", 501}, {"balanceSat", 900'000'000}}}})
                  .value("ok", false));
  control({{"cmd", "reopen"}});  // no open database crosses the fork
  EXPECT_EXIT(
      {
        call("M14", kPassphrase, "");
        const std::string own = call("M8");
        for (int n = 0; n < 40; ++n) {
          if (envelope(call("M6", own, std::to_string(1000 + n))).at("errorId") != 0) std::exit(3);
        }
        std::raise(SIGKILL);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  ASSERT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), "");
  const json transactions = state().at("transactions");
  ASSERT_EQ(transactions.size(), 500u + 80u) << "a send and a receive for each transfer";
  EXPECT_EQ(transactions.back().at("value"), 1039);
  EXPECT_EQ(transactions.at(100).at("value"), 1100) << "the older history is whole";
}

TEST_F(SavedCommands, ReadsGoOnWhileAChangeWaitsForTheDisk) {
  login();
  const std::string own = call("M8");
  const std::size_t before = walletLength(call("M11"));
  std::promise<void> calling;
  std::future<std::string> transfer;
  {
    WriteLock lock(m_dir / "bcr.db");
    ASSERT_TRUE(lock.locked());
    transfer = std::async(std::launch::async, [&] {
      calling.set_value();
      return call("M6", own, "1000");
    });
    calling.get_future().wait();
    // The transfer now waits for the database; the wallet view answers
    // meanwhile, with the wallet as it was before the transfer.
    for (int n = 0; n < 20; ++n) EXPECT_EQ(walletLength(call("M11")), before);
    EXPECT_EQ(transfer.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
        << "the reads did not wait for the write";
  }
  const json answer = envelope(transfer.get());
  if (answer.at("errorId") == 0) {
    EXPECT_EQ(walletLength(call("M11")), before + 2);
  } else {
    EXPECT_EQ(walletLength(call("M11")), before) << "a write that failed changed nothing";
  }
}

}  // namespace
