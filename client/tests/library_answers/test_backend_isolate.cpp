// The poll worker against the scripted library: answers reach the UI thread
// in order, failed polls vanish, and the first full load runs once (again
// after a failure).
#include <QCoreApplication>

#include "models/providers/backend_isolate.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/global_state.h"
#include "helper/worker_threads.h"
#include "loop_fixture.h"
#include "models/providers/chat_message_provider.h"
#include "models/providers/chat_provider.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/error_provider.h"
#include "models/providers/game_data_provider.h"
#include "support/envelope.h"
#include "support/refused_threads.h"
#include "support/wait_until.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

// Runs the real poll worker with a 20 ms period so that many polls happen within a test; TearDown
// restores pollPeriod before the base fixture clears the cells.
class BackendIsolateTest : public LoopAnswerTest {
 protected:
  void SetUp() override {
    LoopAnswerTest::SetUp();
    BackendIsolate::instance().resetForTesting(20ms);
  }
  void TearDown() override {
    BackendIsolate::instance().resetForTesting(pollPeriod);
    LoopAnswerTest::TearDown();
  }
  // Waits until the start has settled and requires that it succeeded.
  void start() {
    auto started = BackendIsolate::instance().initBackendIsolate(cells());
    ASSERT_TRUE(waitUntil([&] { return started.isFinished(); }));
    EXPECT_TRUE(started.result());
  }
  // Gives an empty string until some answer has set a username.
  QString user() { return cells().value(gameDataProvider)->playerUsername.value_or(""); }
};

TEST_F(BackendIsolateTest, AppliesAnswersOnTheUiThreadFromItsOwnThread) {
  // With chat hidden, the two incoming messages below are expected to raise chatCounter to 2.
  cells().write(chatHiddenProvider, true);
  // The queued answer is served first and the set answer on every later poll, so seeing "p2" shows
  // that "p1" was applied before it.
  queueAnswer("M15", envelope("", Json{{"playerUsername", "p1"},
                                       {"chat",
                                        {{{"user", "ann"}, {"msg", "hi"}, {"time", 0}},
                                         {{"user", "bob"}, {"msg", "yo"}, {"time", 60}}}}}
                                      .dump()));
  setAnswer("M15", envelope("", Json{{"playerUsername", "p2"}}.dump()));
  start();
  ASSERT_TRUE(waitUntil([&] { return user() == "p2"; }));
  const auto& messages = cells().value(chatMessageProvider);
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[0].user, QString("ann"));
  EXPECT_EQ(messages[0].time.toSecsSinceEpoch(), 0);
  EXPECT_EQ(messages[1].content, QString("yo"));
  EXPECT_FALSE(messages[1].outgoing);
  EXPECT_EQ(cells().value(eventCountProvider).chatCounter, 2);
  // All polls come from one worker thread, not the UI thread.
  EXPECT_EQ(callThreads("M15"), 1);
  EXPECT_TRUE(cells().value(allDataLoadedProvider));
  // Counts the first full load, then lets more than four polls pass and checks that no further
  // load happened.
  const size_t loads = calls("M11").size();
  ASSERT_TRUE(waitUntil([&] { return calls("M15").size() > 4; }));
  EXPECT_EQ(calls("M11").size(), loads) << "the first full load runs once";
  EXPECT_EQ(loads, 1u);
}

TEST_F(BackendIsolateTest, FailedPollsAreDroppedAndAnErrorEnvelopeWithContentCounts) {
  // Four polls fail: empty text, text that is not JSON, an error envelope with empty Content, and
  // bytes that are not UTF-8. Each is dropped, and the last, an error envelope that has content,
  // is applied without raising the error flag.
  queueAnswer("M15", "");
  queueAnswer("M15", "not json");
  queueAnswer("M15", Json{{"errorDescription", "busy"}, {"Content", ""}}.dump());
  queueAnswer("M15", "\xff");
  setAnswer("M15", Json{{"errorDescription", "busy"}, {"Content", Json{{"playerUsername", "ok"}}.dump()}}.dump());
  start();
  ASSERT_TRUE(waitUntil([&] { return user() == "ok"; }));
  EXPECT_FALSE(cells().value(errorFlagProvider));
}

TEST_F(BackendIsolateTest, AFailedFirstLoadIsTriedAgainOnTheNextAnswer) {
  // The first full load fails on every answer until M11 is rescripted, and reaching a second M11
  // call shows it was retried.
  setAnswer("M11", "not json");
  setAnswer("M15", envelope("", Json{{"playerUsername", "p"}}.dump()));
  start();
  ASSERT_TRUE(waitUntil([&] { return calls("M11").size() >= 2; }));
  EXPECT_FALSE(cells().value(allDataLoadedProvider));
  setAnswer("M11", "{}");
  ASSERT_TRUE(waitUntil([&] { return cells().value(allDataLoadedProvider); }));
}

TEST_F(BackendIsolateTest, TheFirstPollComesAtOnceNotAfterAPeriod) {
  // An hour-long period means that any applied answer must come from an immediate first poll, and
  // exactly one call proves it.
  BackendIsolate::instance().resetForTesting(std::chrono::hours(1));
  setAnswer("M15", envelope("", Json{{"playerUsername", "at once"}}.dump()));
  start();
  ASSERT_TRUE(waitUntil([&] { return user() == "at once"; }));
  EXPECT_EQ(calls("M15").size(), 1u);
}

TEST_F(BackendIsolateTest, AWorkerThatCannotStartEndsTheStartAsAFailure) {
  setAnswer("M15", envelope("", Json().dump()));
  drainCellReactions();  // a worker stopped before leaves the count once its end is handled
  const int threadsBefore = WorkerThreads::liveCount();
  QFuture<bool> started;
  {
    // Scoped so threads are refused only for this start; the later start() runs after the refusal
    // is gone.
    RefusedThreads refused;
    started = BackendIsolate::instance().initBackendIsolate(cells());
  }
  ASSERT_TRUE(waitUntil([&] { return started.isFinished(); }));
  EXPECT_FALSE(started.result());
  EXPECT_FALSE(BackendIsolate::instance().isRunning());
  // The refused worker must not remain in the live count.
  EXPECT_EQ(WorkerThreads::liveCount(), threadsBefore);
  start();  // a later start works
  EXPECT_TRUE(BackendIsolate::instance().isRunning());
}

TEST_F(BackendIsolateTest, StopsItsThread) {
  setAnswer("M15", envelope("", Json().dump()));
  start();
  EXPECT_TRUE(BackendIsolate::instance().isRunning());
  BackendIsolate::instance().stop();
  EXPECT_FALSE(BackendIsolate::instance().isRunning());
  const size_t polls = calls("M15").size();
  waitPast(std::chrono::milliseconds(300));  // past the next poll, had the worker lived on
  EXPECT_EQ(calls("M15").size(), polls);
}

TEST_F(BackendIsolateTest, EveryWorkerIsStoppedAtExit) {
  setAnswer("M15", envelope("", Json().dump()));
  start();
  ASSERT_GE(WorkerThreads::liveCount(), 1);
  // stopAll also ends the isolate's worker, so it reports not running.
  WorkerThreads::stopAll();
  EXPECT_EQ(WorkerThreads::liveCount(), 0);
  EXPECT_FALSE(BackendIsolate::instance().isRunning());
}

}  // namespace
