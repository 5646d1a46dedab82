/*
 * Tests that installShellHooks makes the dialogHooks entries open the real dialogs, and that
 * ComputeHelper runs work behind the wait dialog. The wait dialog closes both after the work
 * finishes and after the worker fails to start. TearDown resets the hooks before the base
 * TearDown.
 */
#include <QLabel>

#include <memory>

#include "helper/compute_helper.h"
#include "helper/dialog_hooks.h"
#include "helper/worker_threads.h"
#include "shell_hooks.h"
#include "support/refused_threads.h"
#include "support/shell_window.h"
#include "widgets/common_widgets/wait_dialog.h"
#include "widgets/kit/snack_data.h"

namespace {
// Sleeps 300 ms so the wait dialog has time to appear, then appends " done" to the first argument.
QString slowAnswer(const QStringList& argument) {
  QThread::msleep(300);
  return argument.value(0) + QStringLiteral(" done");
}
}  // namespace

class ShellHooksTest : public ShellWindowTest {
 protected:
  void SetUp() override {
    ShellWindowTest::SetUp();
    globalStateContainer().clear();
    installShellHooks();
  }
  void TearDown() override {
    resetDialogHooks();
    ShellWindowTest::TearDown();
  }
};

TEST_F(ShellHooksTest, TheStateCodeOpensTheRealDialogs) {
  const Completion closed = dialogHooks().showEventDialog(QStringLiteral("Level up"), QStringLiteral("Tier 3"),
                                                          QStringLiteral("achievement/36-level-up.png"));
  ASSERT_NE(top(), nullptr);
  EXPECT_EQ(top()->objectName(), QStringLiteral("eventDialogRoute"));
  // The completion stays open while the event dialog shows and finishes after Escape.
  EXPECT_FALSE(closed.isDone());
  pressEscape();
  ASSERT_TRUE(waitUntil([&] { return closed.isDone(); }));
  // One added snack gives a count of 1 and a non-empty queue.
  dialogHooks().addSnack(QStringLiteral("A boat arrived"), QDateTime::currentDateTime());
  EXPECT_FALSE(dialogHooks().snackQueueEmpty());
  EXPECT_EQ(dialogHooks().snackCount(), 1);
}

TEST_F(ShellHooksTest, ACommandRunsBehindTheWaitDialogWhichThenCloses) {
  QFuture<QString> answer = ComputeHelper::computeOperation({QStringLiteral("fish")}, &slowAnswer);
  ASSERT_TRUE(waitUntil([] { return WaitDialog::isShowing(); }));
  EXPECT_EQ(top()->objectName(), QStringLiteral("waitDialogRoute"));
  ASSERT_TRUE(waitUntil([&] { return answer.isFinished(); }));
  EXPECT_EQ(answer.result(), QStringLiteral("fish done"));
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  EXPECT_FALSE(WaitDialog::isShowing());
}

TEST_F(ShellHooksTest, TheWaitDialogClosesWhenTheWorkerCannotStart) {
  const int threadsBefore = WorkerThreads::liveCount();
  // While this object lives, worker threads cannot start.
  auto refused = std::make_unique<RefusedThreads>();
  QFuture<QString> answer = ComputeHelper::computeOperation({QStringLiteral("fish")}, &slowAnswer);
  ASSERT_TRUE(waitUntil([&] { return answer.isFinished(); }));
  refused.reset();
  // The refused start surfaces as a ComputeError thrown from result().
  EXPECT_THROW(answer.result(), ComputeError);
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  EXPECT_FALSE(WaitDialog::isShowing());
  // The live thread count returns to its value before the test.
  EXPECT_EQ(WorkerThreads::liveCount(), threadsBefore);  // nothing half-started is kept
}
