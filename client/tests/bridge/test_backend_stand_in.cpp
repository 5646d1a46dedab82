// The facade against the stand-in library: the library opens by its bare name
// and answers through the facade on any thread.
#include <QThread>

#include "api/backend.h"
#include "support/stand_in_fixture.h"

namespace {

using BackendStandIn = StandInTest;

TEST_F(BackendStandIn, AnswersThroughTheFacade) {
  EXPECT_FALSE(Backend::backendFacade().Game.getAppVersionString().isEmpty());
  EXPECT_TRUE(Backend::backendFacade().Game.isFirstRun());
}

TEST_F(BackendStandIn, AWorkerOpensItsOwnFacade) {
  QString version;
  QThread* worker = QThread::create(
      [&version] { version = Backend::backendFacade().Game.getAppVersionString(); });
  worker->start();
  ASSERT_TRUE(worker->wait(5000));
  delete worker;
  EXPECT_EQ(version, Backend::backendFacade().Game.getAppVersionString());
}

}  // namespace
