// The facade against the stand-in library: the library opens by its bare name
// and answers through the facade on any thread.
#include <QThread>

#include "api/backend.h"
#include "helper/internal_image_cache.h"
#include "helper/string_helper.h"
#include "support/stand_in_fixture.h"

namespace {

using BackendStandIn = StandInTest;

// The version call gives a non-empty text, and the first-run check is true on a fresh setup.
TEST_F(BackendStandIn, AnswersThroughTheFacade) {
  EXPECT_FALSE(Backend::backendFacade().Game.getAppVersionString().isEmpty());
  EXPECT_TRUE(Backend::backendFacade().Game.isFirstRun());
}

TEST_F(BackendStandIn, AWorkerOpensItsOwnFacade) {
  QString version;
  // The lambda captures version by reference. This only works because the thread is waited on
  // before version is read.
  QThread* worker = QThread::create([&version] { version = Backend::backendFacade().Game.getAppVersionString(); });
  worker->start();
  // Waits up to five seconds for the worker to finish.
  ASSERT_TRUE(worker->wait(5000));
  delete worker;
  // The worker's answer matches the main thread's.
  EXPECT_EQ(version, Backend::backendFacade().Game.getAppVersionString());
}

}  // namespace

namespace {

// Each key must resolve to real text, not the "missing_text in: " fallback. Two texts must also
// keep their placeholders.
TEST_F(BackendStandIn, AppStringsHoldEveryTextTheLoopHandlingShows) {
  const StringHelper& strings = StringHelper::instance();
  for (const char* key :
       {"stock_event_header",      "stock_event_message",      "levelup_header",        "levelup_content",
        "restart_required_header", "restart_required_content", "gtf_slp_header",        "gtf_slp_content",
        "received_slp_header",     "received_slp_content",     "listing_close_header",  "listing_close_content",
        "listing_cancel_header",   "listing_cancel_content",   "bidding_cancel_header", "bidding_cancel_content",
        "bidding_close_header",    "bidding_close_content",    "bid_bought_header",     "bid_bought_content",
        "draft_win_header",        "draft_win_message"}) {
    EXPECT_FALSE(strings.getAppString(key).startsWith("missing_text in: ")) << key;
  }
  EXPECT_TRUE(strings.getAppString("levelup_content").contains("#TIER#"));
  EXPECT_TRUE(strings.getAppString("draft_win_message").contains("#AMOUNT#"));
}

TEST_F(BackendStandIn, ImagesComeThroughTheCacheOnce) {
  InternalImageCache& cache = InternalImageCache::instance();
  auto first = cache.getCachedImage("assets/buttons/close.png");
  // A path with or without the "assets/" prefix returns the same cached image.
  EXPECT_EQ(cache.getCachedImage("buttons/close.png"), first);
  EXPECT_FALSE(first->isNull());
}

}  // namespace
