// The commands the player confirms and waits for (the market's confirmation,
// the shop's order and the coin transfer) run on a worker of their own behind
// the wait dialog: the dialog opens before the library is called and closes
// after it has answered, and the call comes from another thread than the
// screens' own, which stays free meanwhile.
#include <QThread>

#include <functional>

#include "api/backend.h"
#include "fake_control.h"
#include "helper/dialog_hooks.h"
#include "models/providers/global_state.h"
#include "support/hook_recorder.h"
#include "support/wait_until.h"
#include "widgets/moduls/market/market_confirm.h"
#include "widgets/moduls/shop/shop_actions.h"
#include "widgets/moduls/wallet/wallet_actions.h"

namespace {

const std::string okEnvelope = R"({"errorId":0,"errorDescription":"","Content":""})";

struct WorkerCommand {
  const char* name;
  const char* symbol;
  // Calls the library's command once on the calling thread.
  std::function<void()> callHere;
  // Starts the screens' flow; `done` runs once its outcome is handled
  // (or, when `notice` is set, the flow ends in that information dialog).
  std::function<void(std::function<void()> done)> start;
  QString notice;
};

void PrintTo(const WorkerCommand& command, std::ostream* out) { *out << command.name; }

class WorkerCommandsTest : public FakeLibraryTest, public ::testing::WithParamInterface<WorkerCommand> {
 protected:
  void SetUp() override {
    FakeLibraryTest::SetUp();
    globalStateContainer().clear();
    m_hooks.install();
    const char* symbol = GetParam().symbol;
    dialogHooks().showWaitDialog = [this, symbol] {
      m_steps << QStringLiteral("shown after %1 calls").arg(calls(symbol).size());
      return Completion::done();
    };
    dialogHooks().hideWaitDialog = [this, symbol] {
      m_steps << QStringLiteral("hidden after %1 calls").arg(calls(symbol).size());
      return Completion::done();
    };
  }
  void TearDown() override {
    m_hooks.uninstall();
    globalStateContainer().clear();
  }

  HookRecorder m_hooks;
  QStringList m_steps;
};

TEST_P(WorkerCommandsTest, RunsOffTheScreensThreadBehindTheWaitDialog) {
  const WorkerCommand& command = GetParam();
  setAnswer(command.symbol, okEnvelope);
  setAnswer("M23", okEnvelope);
  command.callHere();
  ASSERT_EQ(callThreads(command.symbol), 1);
  bool done = false;
  command.start([&done] { done = true; });
  ASSERT_TRUE(waitUntil([&] { return done || (!command.notice.isEmpty() && m_hooks.calls.contains(command.notice)); }));
  EXPECT_EQ(calls(command.symbol).size(), 2u);
  EXPECT_EQ(callThreads(command.symbol), 2) << "the flow's call came from another thread";
  ASSERT_GE(m_steps.size(), 2);
  EXPECT_EQ(m_steps.front(), QStringLiteral("shown after 1 calls"));
  EXPECT_EQ(m_steps.at(1), QStringLiteral("hidden after 2 calls"));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, WorkerCommandsTest,
    ::testing::Values(
        WorkerCommand{"MarketConfirmation", "M54", [] { Backend::backendFacade().Market.mConfirm(); },
                      [](std::function<void()> done) { MarketConfirm::run([done](const QString&) { done(); }); },
                      QString()},
        WorkerCommand{"ShopOrder", "M26", [] { Backend::backendFacade().Shop.sConfirmOrder(); },
                      [](std::function<void()> done) {
                        ShopActions::confirmAndReload([done](const ShopActions::OrderResult&) { done(); });
                      },
                      QString()},
        WorkerCommand{"CoinTransfer", "M6",
                      [] { Backend::backendFacade().Wallet.wCoinTransferTx(QStringLiteral("bchtest:qq"), "1"); },
                      [](std::function<void()>) {
                        WalletActions::sendCoins({QStringLiteral("success"), QStringLiteral("bchtest:qq"), "1000"});
                      },
                      QStringLiteral("info:Coin transfer successful|")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
