// One loop answer end to end against the stand-in library: the poll worker
// fetches it on its own thread, the UI side applies it, and the first full
// load reads every starting view.
#include <QCoreApplication>

#include "api/backend.h"
#include "models/providers/backend_isolate.h"
#include "models/providers/fetch_data_api.h"
#include "support/hook_recorder.h"
#include "models/providers/achievement_data_provider.h"
#include "models/providers/chat_message_provider.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/inventory_data_provider.h"
#include "models/providers/wallet_data_provider.h"
#include "support/stand_in_fixture.h"
#include "support/wait_until.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

// Each test starts from an empty global state and an initialized game, with the dialog and sound
// hooks recorded. The backend isolate is reset to a 50 ms period for the test, and TearDown puts
// back pollPeriod.
class LoopStandInTest : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    // Cleared before the hooks go in and before the initialize call, so no cell left by an earlier
    // test is read as this test's load.
    globalStateContainer().clear();
    m_hooks.install();
    const QString answer = Backend::backendFacade().Game.aInitialize("correct horse", "captain");
    // The answer must carry an empty errorDescription. The "?" default also fails an answer that
    // has no such field, and the raw answer is printed on failure.
    ASSERT_EQ(Json::parse(answer.toStdString()).value("errorDescription", "?"), "") << answer.toStdString();
    BackendIsolate::instance().resetForTesting(50ms);
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the isolate goes back to pollPeriod before the hooks
    // come off and the state is cleared.
    BackendIsolate::instance().resetForTesting(pollPeriod);
    m_hooks.uninstall();
    globalStateContainer().clear();
    StandInTest::TearDown();
  }
  // Sends a test-control event made of the given fields plus cmd "event". For example, {kind:
  // payment, amount: 1000} goes out as {kind, amount, cmd: event}. A reply without ok true fails,
  // with the sent command printed.
  void event(const Json& command) {
    Json full = command;
    full["cmd"] = "event";
    ASSERT_TRUE(control(full).value("ok", false)) << full.dump();
  }
  // Starts the poll worker on the cells only if it is not already running, so a second call in one
  // test reuses it. It then waits for the condition.
  void pollUntil(const std::function<bool()>& condition) {
    if (!BackendIsolate::instance().isRunning()) BackendIsolate::instance().initBackendIsolate(cells());
    ASSERT_TRUE(waitUntil(condition));
  }
  HookRecorder m_hooks;
};

TEST_F(LoopStandInTest, TheFirstAnswerLoadsEveryStartingView) {
  // Waits for the all-data-loaded cell before reading any of the views below.
  pollUntil([] { return cells().value(allDataLoadedProvider); });
  EXPECT_EQ(cells().value(gameDataProvider)->playerUsername, QString("captain"));
  EXPECT_NE(cells().value(inventoryDataProvider), nullptr);
  EXPECT_NE(cells().value(walletDataProvider), nullptr);
  EXPECT_FALSE(cells().value(achievementDataProvider)->empty());
}

TEST_F(LoopStandInTest, EventsReachCountersDialogsAndTheChat) {
  pollUntil([] { return cells().value(allDataLoadedProvider); });
  event({{"kind", "achievement"}, {"code", "first-catch"}});
  event({{"kind", "payment"}, {"amount", 1000}});
  event({{"kind", "chat"}, {"user", "SaltyPete"}, {"msg", "ahoy"}});
  // Events reach the cells only on a later poll. The test therefore waits for the wallet counter
  // and the chat list to change before checking the rest.
  ASSERT_TRUE(waitUntil([] { return cells().value(eventCountProvider).walletCounter == 1; }));
  ASSERT_TRUE(waitUntil([] { return !cells().value(chatMessageProvider).isEmpty(); }));
  EXPECT_EQ(cells().value(eventCountProvider).achievementCounter, 1);
  // Exactly one recorded sound hook must match got_achievement, and it names the mp3 file.
  EXPECT_EQ(m_hooks.only("sound:got_achievement"), QStringList{"sound:got_achievement.mp3"});
  ASSERT_EQ(m_hooks.only("achievement:").size(), 1);
  // The dialog hook carries the achievement's shown title, First catch for the code first-catch,
  // followed by a | separator.
  EXPECT_TRUE(m_hooks.only("achievement:").first().startsWith("achievement:First catch|"));
  EXPECT_EQ(cells().value(chatMessageProvider).last().content, QString("ahoy"));
}

TEST_F(LoopStandInTest, AnnouncementsCarryTheirTextsWithPlaceholdersFilled) {
  pollUntil([] { return cells().value(allDataLoadedProvider); });
  event({{"kind", "tier"}, {"xp", 5000}});
  event({{"kind", "marketDelivery"}, {"eventName", "BOUGHT-BID"}, {"quantity", 3}});
  event({{"kind", "tokenDelivery"}, {"eventName", "GTF_SLP"}, {"assetLabel", "Pearl"}});
  // Waits for at least three event dialogs, one per announcement sent. The tier event also plays
  // the level-up sound checked at the end.
  ASSERT_TRUE(waitUntil([this] { return m_hooks.only("event:").size() >= 3; }));
  const QStringList shown = m_hooks.only("event:");
  for (const QString& dialog : shown) {
    EXPECT_FALSE(dialog.contains("missing_text")) << dialog.toStdString();
    // No template marker may be left in a shown dialog, for example #TIER# from the xp 5000 tier
    // event or %q from the quantity 3 delivery.
    for (const char* placeholder : {"#TIER#", "%a", "%q", "#NAME#"})
      EXPECT_FALSE(dialog.contains(placeholder)) << dialog.toStdString();
  }
  // The token delivery is sent last, so its dialog is expected last, with the asset label Pearl
  // filled in.
  EXPECT_TRUE(shown.last().contains("Pearl"));
  EXPECT_EQ(m_hooks.only("sound:level_up.mp3").size(), 1);
}

}  // namespace
