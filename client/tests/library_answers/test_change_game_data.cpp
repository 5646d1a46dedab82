// Loop answer handling: the thirteen steps, their order, and the branches
// that need answers only a scripted library gives.
#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "models/providers/global_state.h"
#include "loop_fixture.h"
#include "models/providers/preferences.h"
#include "models/providers/achievement_data_provider.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/game_data_provider.h"
#include "support/wait_until.h"

namespace {

using Json = nlohmann::json;
// Reads the current event counters cell.
const EventCounters& counters() { return cells().value(eventCountProvider); }

// Builds a fight log answer with winner W1, loser L1, `rounds` pirate shots, and the player's side
// given by youAre.
Json fightLog(const char* youAre, int rounds) {
  Json shots = Json::array();
  for (int i = 0; i < rounds; ++i) shots.push_back({{"actor", "PIRATE"}, {"fired", true}});
  return {{"winnerVehicleCode", "W1"},
          {"looserVehicleCode", "L1"},
          {"youAre", youAre},
          {"log", {{"rounds", shots}, {"pirateAtEnd", Json::object()}, {"fishermanAtEnd", Json::object()}}}};
}

using ChangeGameData = LoopAnswerTest;

// listingEvents 1 plus tokenBuyEvents 2 give listingCounter 3. Both achievement codes count, but
// M88 lists only a1, so only a1 is announced and zz is counted without being shown.
TEST_F(ChangeGameData, MakesTheAnswerTheStateAndAddsTheCounts) {
  setAnswer("M88", R"([{"code":"a1","label":"First","message":"Well done","imgActive":"achievement/a1.png"}])");
  apply({{"listingEvents", 1},
         {"tokenBuyEvents", 2},
         {"newPaymentEvents", 1},
         {"newShopEvents", 3},
         {"newInventoryEvents", 2},
         {"newAchievementEvents", {"a1", "zz"}},
         {"playerUsername", "me"}});
  EXPECT_EQ(cells().value(gameDataProvider)->playerUsername, QString("me"));
  EXPECT_EQ(counters().listingCounter, 3);
  EXPECT_EQ(counters().walletCounter, 1);
  EXPECT_EQ(counters().shopCounter, 3);
  EXPECT_EQ(counters().inventoryCounter, 2);
  EXPECT_EQ(counters().achievementCounter, 2);
  // Both views are re-read with one empty-string argument when their counts change.
  EXPECT_EQ(lastCall("M43"), Json{""});
  EXPECT_EQ(lastCall("M28"), Json{""});
  // Inventory and achievement changes each reload the M89 list, giving two calls.
  EXPECT_EQ(calls("M89").size(), 2u) << "melds reload after inventory and after achievements";
  EXPECT_EQ(only("achievement:"), QStringList{"achievement:First|Well done|achievement/a1.png"});
  EXPECT_EQ(only("sound:"), QStringList{"sound:got_achievement.mp3"});
}

TEST_F(ChangeGameData, AbsentOrZeroCountsChangeNothing) {
  // No counter change may emit: an absent field, zero and -1 all leave the cell untouched.
  QSignalSpy spy(&cells().read(eventCountProvider), &CellBase::changed);
  apply(Json::object());
  apply({{"listingEvents", 0}, {"newShopEvents", -1}});
  EXPECT_EQ(spy.count(), 0);
  EXPECT_TRUE(calls("M43").empty());
  // Even with nothing to count, each answer asks M56 and records a snackbar count of 0.
  EXPECT_EQ(calls("M56").size(), 2u) << "the home city is asked on every answer";
  EXPECT_EQ(only("snackCount:"), (QStringList{"snackCount:0", "snackCount:0"}));
}

TEST_F(ChangeGameData, AnnouncesStockLotteryAndTierOnceEach) {
  // Three stock events give one announcement and two tier events give one level-up, but each
  // lottery win is shown. Only the first #AMOUNT# and #TYPE# are filled, while both #TIER# are.
  apply({{"stockEvents", 3},
         {"lotteryWins", {{{"amount", 5}, {"type", "GOLD"}}, {{"amount", 7}, {"type", "SILVER"}}}},
         {"tierChangedEvents", 2},
         {"tier", {{"TierID", 4}}}});
  // Only the first seven recorded hooks are checked, in order.
  EXPECT_EQ(m_calls.mid(0, 7),
            (QStringList{"sound:got_stock.mp3",
                         "achievement:stock_event_header|stock_event_message|achievement/game-stock-delivered.png",
                         "sound:won_a_lottery.mp3",
                         "achievement:draft_win_header|won 5 GOLD #AMOUNT# #TYPE#|achievement/won-a-lottery.png",
                         "achievement:draft_win_header|won 7 SILVER #AMOUNT# #TYPE#|achievement/won-a-lottery.png",
                         "sound:level_up.mp3", "event:levelup_header|tier 4 (4)|assets/achievement/36-level-up.png"}));
}

TEST_F(ChangeGameData, RestartNoticeOpensOnceAndEndsTheProcessWhenClosed) {
  // A pending completion keeps the notice open until the test completes it.
  m_hooks.infoClosed = Completion();
  apply({{"restartRequired", true}});
  // A second restart request while the notice is open must not open another one.
  apply({{"restartRequired", true}});
  EXPECT_EQ(only("info:"), QStringList{"info:restart_required_header|restart_required_content"});
  // Running all pending reactions shows that nothing exits while the notice is still open.
  drainCellReactions();
  EXPECT_TRUE(only("exit:").isEmpty());
  m_hooks.infoClosed->complete();
  EXPECT_TRUE(waitUntil([&] { return !only("exit:").isEmpty(); }));
  EXPECT_EQ(only("exit:"), QStringList{"exit:0"});
}

TEST_F(ChangeGameData, HomeCityChoiceOpensOnceWhileAtTheLake) {
  // false opens nothing; two true answers then open the choice and play its sound once.
  apply({{"canGoToSee", false}});
  EXPECT_TRUE(only("homeCity").isEmpty());
  apply({{"canGoToSee", true}});
  apply({{"canGoToSee", true}});
  EXPECT_EQ(only("homeCity"), QStringList{"homeCity"});
  EXPECT_EQ(only("sound:"), QStringList{"sound:level_up.mp3"});
  // The fixture's M56 answer "SAT-LAKE" keeps cities hidden; once M56 answers "AL", they become
  // visible.
  EXPECT_FALSE(cells().value(canSeeCitiesProvider));
  setAnswer("M56", "AL");
  apply({{"canGoToSee", true}, {"currentEcoSystem", 2}});
  EXPECT_TRUE(cells().value(canSeeCitiesProvider));
  EXPECT_EQ(cells().value(ecoSystemProvider), 2);
}

TEST_F(ChangeGameData, AnEqualEcosystemLeavesTheCellAlone) {
  QSignalSpy spy(&cells().read(ecoSystemProvider), &CellBase::changed);
  // Writing a value equal to the cell's current one must emit no change.
  apply({{"currentEcoSystem", 1}});
  EXPECT_EQ(spy.count(), 0);
}

TEST_F(ChangeGameData, QueuesOnlyTheFirstSnackDelayedBehindTheQueue) {
  // Only the first snack of an answer is shown; "two" and "three" are dropped. Later answers show
  // their snack at the recorded offsets @2 and then @4, and the sound at @2000.
  apply({{"snacks", {{{"message", "one"}, {"soundFile", "a.mp3"}}, {{"message", "two"}}, {{"message", "three"}}}}});
  EXPECT_EQ(only("snack:"), QStringList{"snack:one@0"});
  EXPECT_EQ(only("sound:"), QStringList{"sound:a.mp3"});
  m_calls.clear();
  apply({{"snacks", {{{"message", "four"}, {"soundFile", "b.mp3"}}}}});
  EXPECT_EQ(m_calls, (QStringList{"snack:four@2", "sound:b.mp3@2000"}));
  m_calls.clear();
  // An empty soundFile plays no sound.
  apply({{"snacks", {{{"message", "five"}, {"soundFile", ""}}}}});
  EXPECT_EQ(m_calls, QStringList{"snack:five@4"});
}

struct DeliveryCase {
  const char* eventName;
  const char* expected;  // "" for nothing shown
};

class MarketDeliveries : public LoopAnswerTest, public ::testing::WithParamInterface<DeliveryCase> {};

TEST_P(MarketDeliveries, ShowTheTextsOfTheirName) {
  apply({{"deliveryFromMarket",
          {{{"eventName", GetParam().eventName},
            {"assetLabel", "Iron"},
            {"quantity", 3},
            {"assetImage", "icons/fe.png"}}}}});
  // Sounds come before events, so the joined text fixes their order.
  QStringList shown = only("sound:") + only("event:");
  EXPECT_EQ(shown.join(" / "), QString(GetParam().expected));
}

// BOUGHT-LISTING reuses the listing-close sound and texts, while BOUGHT-BID takes the
// bidding-close sound with its own bid_bought texts. An unknown name shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Names, MarketDeliveries,
    ::testing::Values(
        DeliveryCase{
            "LISTING-CLOSE",
            "sound:listing_closed.mp3 / event:listing_close_header|listing_close_content Iron x3 Iron|icons/fe.png"},
        DeliveryCase{
            "BOUGHT-LISTING",
            "sound:listing_closed.mp3 / event:listing_close_header|listing_close_content Iron x3 Iron|icons/fe.png"},
        DeliveryCase{
            "LISTING-CANCEL",
            "sound:cancel_listing.mp3 / event:listing_cancel_header|listing_cancel_content Iron x3 Iron|icons/fe.png"},
        DeliveryCase{
            "BIDDING-CANCEL",
            "sound:cancel_bid.mp3 / event:bidding_cancel_header|bidding_cancel_content Iron x3 Iron|icons/fe.png"},
        DeliveryCase{
            "BIDDING-CLOSE",
            "sound:bidding_close.mp3 / event:bidding_close_header|bidding_close_content Iron x3 Iron|icons/fe.png"},
        DeliveryCase{"BOUGHT-BID",
                     "sound:bidding_close.mp3 / event:bid_bought_header|bid_bought_content Iron x3 Iron|icons/fe.png"},
        DeliveryCase{"SOMETHING-ELSE", ""}),
    [](const auto& info) {
      // Hyphens are not allowed in test names, so LISTING-CLOSE becomes LISTING_CLOSE.
      std::string name = info.param.eventName;
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

TEST_F(ChangeGameData, TokenDeliveriesUseTheirNamesTexts) {
  // GTF_SLP uses the gtf texts and replaces both #NAME#; any other name falls back to the received
  // texts.
  apply({{"tokenDelivery",
          {{{"eventName", "GTF_SLP"}, {"assetLabel", "Gold"}, {"assetImage", "g.png"}},
           {{"eventName", "OTHER"}, {"assetLabel", "Fish"}, {"assetImage", "f.png"}}}}});
  EXPECT_EQ(only("event:"),
            (QStringList{"event:gtf_slp_header|gtf Gold Gold|g.png", "event:received_slp_header|got Fish|f.png"}));
  EXPECT_EQ(only("sound:").size(), 2);
}

TEST_F(ChangeGameData, QueuesABattleFromItsFightLog) {
  // The fightKey is passed to M16, and the returned log becomes one queued battle.
  setAnswer("M16", fightLog("LOOSER", 3).dump());
  apply({{"vehicleInBattleEvent", {{"fightKey", "F1"}}}});
  EXPECT_EQ(lastCall("M16"), Json{"F1"});
  const auto& battles = cells().value(fightLogDataProvider);
  ASSERT_EQ(battles.size(), 1);
  // A player who is "LOOSER" gets the losing vehicle code, L1.
  EXPECT_EQ(battles[0].playerBoatCode, QString("L1"));
  EXPECT_TRUE(battles[0].canActivateBattle);
  EXPECT_EQ(counters().fightCounter, 1);
}

struct BrokenLogCase {
  const char* answer;
};

class BrokenFightLogs : public LoopAnswerTest, public ::testing::WithParamInterface<BrokenLogCase> {};

// Empty text, text that is not JSON, malformed JSON and a log lacking its fields must add no
// battle and leave the counter at 0, yet the later token delivery is still shown.
TEST_P(BrokenFightLogs, AddNoBattleAndLaterStepsStillRun) {
  setAnswer("M16", GetParam().answer);
  apply({{"vehicleInBattleEvent", {{"fightKey", "F1"}}},
         {"tokenDelivery", {{{"eventName", "OTHER"}, {"assetLabel", "Fish"}}}}});
  EXPECT_TRUE(cells().value(fightLogDataProvider).isEmpty());
  EXPECT_EQ(counters().fightCounter, 0);
  EXPECT_EQ(only("event:").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, BrokenFightLogs,
                         ::testing::Values(BrokenLogCase{""}, BrokenLogCase{"no fight"}, BrokenLogCase{"{not json"},
                                           BrokenLogCase{R"({"youAre":"LOOSER"})"}));

TEST_F(ChangeGameData, AFailingStepLetsTheLaterStepsRun) {
  setAnswer("M56", "\xff");  // not UTF-8: the home-city step fails
  apply({{"canGoToSee", true}, {"currentEcoSystem", 2}, {"snacks", {{{"message", "hi"}}}}});
  // The ecosystem and snack steps still run after the home-city step throws.
  EXPECT_EQ(cells().value(ecoSystemProvider), 2);
  EXPECT_EQ(only("snack:"), QStringList{"snack:hi@0"});
  EXPECT_TRUE(only("homeCity").isEmpty());
}

TEST_F(ChangeGameData, QuickBattlesOpenTheirReportAtOnce) {
  // User-scope settings are redirected to a temporary folder, so setting the quick-battle
  // preference leaves the real settings alone; closeForTesting ends that use before the folder is
  // removed.
  QTemporaryDir dir;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
  cells().read(sharedPrefsProvider).setQuickBattle(true);
  setAnswer("M16", fightLog("WINNER", 2).dump());
  apply({{"vehicleInBattleEvent", {{"fightKey", "Q1"}}}});
  // A quick battle opens its report at once with the fight key instead of queueing a battle, yet
  // still counts it.
  EXPECT_EQ(only("aftermath:"), QStringList{"aftermath:Q1"});
  EXPECT_TRUE(cells().value(fightLogDataProvider).isEmpty());
  EXPECT_EQ(counters().fightCounter, 1);
  Preferences::closeForTesting();
}

}  // namespace
