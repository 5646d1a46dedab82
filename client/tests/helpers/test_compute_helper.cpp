// The compute runner: the command runs on a worker of its own behind the wait
// dialog, and the dialog closes also when the command fails.
#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <memory>

#include "api/backend.h"
#include "helper/compute_helper.h"
#include "helper/dialog_hooks.h"
#include "helper/worker_threads.h"
#include "support/refused_threads.h"
#include "support/stand_in_fixture.h"
#include "support/wait_until.h"

namespace {

// Atomic because the worker writes it while the test thread reads it; null means the operation has
// not run yet.
std::atomic<QThread*> ranOn{nullptr};

QString versionOperation(const QStringList& argument) {
  ranOn = QThread::currentThread();
  // The result joins the arguments with '|' onto the backend's version string, so one check shows
  // both that the arguments arrived and that the backend answered on the worker.
  return Backend::backendFacade().Game.getAppVersionString() + argument.join(QChar('|'));
}

// Throws a BackendError; the tests expect the future to fail with ComputeError instead.
QString failingOperation(const QStringList&) { throw BackendError("no such command"); }

class ComputeHelperTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    // The dialog hooks are swapped for recorders that complete at once, so the tests see the order
    // of show and hide without a real dialog.
    dialogHooks().showWaitDialog = [this] {
      m_events << "show";
      return Completion::done();
    };
    dialogHooks().hideWaitDialog = [this] {
      m_events << "hide";
      return Completion::done();
    };
  }
  void TearDown() override {
    // The hooks are restored before the base teardown, so later tests do not keep the recorders.
    resetDialogHooks();
    StandInTest::TearDown();
  }
  QStringList m_events;
};

TEST_F(ComputeHelperTest, RunsTheCommandOnItsOwnWorker) {
  QFuture<QString> future = ComputeHelper::computeOperation({"a", "b"}, &versionOperation);
  ASSERT_TRUE(waitUntil([&] { return future.isFinished(); }));
  EXPECT_EQ(future.result(), Backend::backendFacade().Game.getAppVersionString() + "a|b");
  EXPECT_NE(ranOn.load(), QThread::currentThread());
  // The exact sequence is one show followed by two hides.
  EXPECT_EQ(m_events, (QStringList{"show", "hide", "hide"}));
  // The worker's thread ends once the operation is done.
  EXPECT_TRUE(waitUntil([] { return WorkerThreads::liveCount() == 0; }));
}

TEST_F(ComputeHelperTest, AFailedCommandClosesTheDialogAndFailsTheFuture) {
  QFuture<QString> future = ComputeHelper::computeOperation({}, &failingOperation);
  ASSERT_TRUE(waitUntil([&] { return future.isFinished(); }));
  EXPECT_THROW(future.result(), ComputeError);
  EXPECT_EQ(m_events, (QStringList{"show", "hide", "hide"}));
}

TEST_F(ComputeHelperTest, TheCommandStartsOnlyOnceTheDialogShows) {
  const Completion opened;
  // The show hook returns a completion the test finishes by hand, so the dialog stays in its
  // opening state until complete() is called.
  dialogHooks().showWaitDialog = [opened] { return opened; };
  ranOn = nullptr;
  QFuture<QString> future = ComputeHelper::computeOperation({}, &versionOperation);
  waitPast(std::chrono::milliseconds(500));  // well past the command's start after an opened dialog
  // Still null after half a second, so the command has not started without the shown dialog.
  EXPECT_EQ(ranOn.load(), nullptr);
  opened.complete();
  ASSERT_TRUE(waitUntil([&] { return future.isFinished(); }));
  EXPECT_NE(ranOn.load(), nullptr);
}

TEST_F(ComputeHelperTest, AWorkerThatCannotStartClosesTheDialogAndFailsTheFuture) {
  const int threadsBefore = WorkerThreads::liveCount();
  // While refused is alive no worker can start; it is reset only after the future has finished.
  auto refused = std::make_unique<RefusedThreads>();
  ranOn = nullptr;
  QFuture<QString> future = ComputeHelper::computeOperation({}, &versionOperation);
  ASSERT_TRUE(waitUntil([&] { return future.isFinished(); }));
  refused.reset();
  EXPECT_THROW(future.result(), ComputeError);
  EXPECT_EQ(ranOn.load(), nullptr);
  EXPECT_EQ(m_events, (QStringList{"show", "hide", "hide"}));
  EXPECT_EQ(WorkerThreads::liveCount(), threadsBefore);  // nothing half-started is kept
}

// runOnWorker calls neither dialog hook, so m_events stays empty.
TEST_F(ComputeHelperTest, RunOnWorkerShowsNoDialog) {
  QFuture<QString> future = ComputeHelper::runOnWorker({"x"}, &versionOperation);
  ASSERT_TRUE(waitUntil([&] { return future.isFinished(); }));
  EXPECT_TRUE(future.result().endsWith("x"));
  EXPECT_TRUE(m_events.isEmpty());
}

}  // namespace
