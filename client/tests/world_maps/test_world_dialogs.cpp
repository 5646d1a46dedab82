// The home-city choice and the news feed, opened on the root navigator of a
// test window, answered by the stand-in.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>

#include <nlohmann/json.hpp>

#include <optional>

#include "helper/boat_route_lenght.h"
#include "helper/dialog_hooks.h"
#include "models/backend/a_loop.h"
#include "models/codes.h"
#include "models/game/battle_log.h"
#include "models/game/news_feed.h"
#include "models/game/world_loop.h"
#include "models/providers/error_provider.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/global_state.h"
#include "models/providers/news_feed_provider.h"
#include "models/providers/page_location_cells.h"
#include "models/providers/world_loop_provider.h"
#include "support/record_of.h"
#include "support/shell_window.h"
#include "support/stand_in_fixture.h"
#include "widgets/bloc_navigation_bloc/navigation_bloc.h"
#include "widgets/common_widgets/battle_aftermath_actions.h"
#include "widgets/common_widgets/battle_aftermath_dialog.h"
#include "widgets/common_widgets/home_city_dialog.h"
#include "widgets/game/news_feed/news_feed_dialog.h"
#include "widgets/navigation/top_bar_actions.h"

using nlohmann::json;

namespace {

class WorldDialogs : public ShellWindowTest {
 protected:
  void SetUp() override {
    globalStateContainer().clear();
    m_prefs.emplace();
    m_standIn.SetUp();
    ShellWindowTest::SetUp();
  }
  void TearDown() override {
    ShellWindowTest::TearDown();
    resetDialogHooks();
    m_prefs.reset();
    globalStateContainer().clear();
    m_standIn.TearDown();
  }
  static json control(const json& command) { return Control::control(command); }
  static void playScenario(const char* name) { Control::playScenario(name); }
  static void inject(const char* symbol, const char* answer) { Control::inject(symbol, answer); }
  // The arguments of every call of `symbol` since the log was cleared.
  static std::vector<json> callsOf(const char* symbol) {
    std::vector<json> out;
    // The log is queried afresh on each call, so calling this twice returns the same entries only
    // if nothing was called in between; calls of other symbols are skipped.
    const json answer = control({{"cmd", "calls"}});
    for (const json& call : answer["calls"]) {
      if (call["symbol"] == symbol) out.push_back(call["args"]);
    }
    return out;
  }
  QStringList labels() const {
    QStringList out;
    // top() must be non-null here, since it is dereferenced unchecked; the texts come in child
    // order.
    for (QLabel* label : top()->findChildren<QLabel*>()) out << label->text();
    return out;
  }

 private:
  // Exists only to expose StandInTest's protected members. The empty TestBody supplies the body
  // gtest requires, so the fixture can be held as a plain object with SetUp and TearDown called by
  // hand.
  struct Control : StandInTest {
    using StandInTest::control;
    using StandInTest::inject;
    using StandInTest::playScenario;
    void TestBody() override {}
    using StandInTest::SetUp;
    using StandInTest::TearDown;
  };
  Control m_standIn;
  std::optional<PreferencesSandbox> m_prefs;
};

void showFeed(const char* feed) {
  // Replaces the news feed cell's content with the parsed feed, so the dialog opened afterwards
  // reads it without asking the library.
  globalStateContainer().read(newsFeedProvider).replace(newsFeedFromJson(QString::fromLatin1(feed)));
}

}  // namespace

TEST_F(WorldDialogs, AChosenCityIsSentAndTheSeaHomePageShows) {
  // The market page is made active first, so the later checks show the choice moving the player to
  // the home page rather than finding it already there.
  globalStateContainer().write(activeMenuProvider, toInt(Page::Market));
  globalStateContainer().read(navigationProvider).setState(NavigationEvents::MarketPageClickEvent);
  inject("M55", "OK");
  // Cleared after the inject, so the log holds only the calls the dialog itself makes.
  control({{"cmd", "calls"}, {"clear", true}});
  bool closed = false;
  // The continuation sets closed once the dialog's route completes, whatever value it returns.
  showHomeCityDialog(window()).then(window(), [&](const QVariant&) { closed = true; });
  ASSERT_EQ(routeCount(), 1);
  EXPECT_EQ(top()->findChild<DialogCard*>()->cardSize(), QSize(950, 550));
  // a tap outside and the escape key leave the choice open
  tapOutside();
  pressEscape();
  drainCellReactions();
  EXPECT_EQ(routeCount(), 1);
  // Choosing a city sends its code through M55 and, on the "OK" answer, makes a second call M76
  // with "2" before the route closes.
  clickInTop(QStringLiteral("homeCityFE"));
  ASSERT_TRUE(waitUntil([&] { return closed; }));
  EXPECT_EQ(routeCount(), 0);
  ASSERT_EQ(callsOf("M55").size(), 1u);
  EXPECT_EQ(callsOf("M55")[0], json::array({"FE"}));
  ASSERT_EQ(callsOf("M76").size(), 1u);
  EXPECT_EQ(callsOf("M76")[0], json::array({"2"}));
  EXPECT_EQ(globalStateContainer().value(activeMenuProvider), toInt(Page::Home));
  EXPECT_EQ(globalStateContainer().value(navigationProvider), NavigationEvents::HomePageClickedEvent);
  EXPECT_EQ(globalStateContainer().value(eventCountProvider).inventoryCounter, 0);
}

TEST_F(WorldDialogs, ARefusedChoiceIsShownAndTheDialogClosesAllTheSame) {
  // Any answer other than "OK" counts as a refusal: M76 is never called, and the text reaches the
  // error cells unchanged, markup included.
  inject("M55", "<b>No</b> city for you");
  control({{"cmd", "calls"}, {"clear", true}});
  bool closed = false;
  showHomeCityDialog(window()).then(window(), [&](const QVariant&) { closed = true; });
  clickInTop(QStringLiteral("homeCityAL"));
  ASSERT_TRUE(waitUntil([&] { return closed; }));
  EXPECT_TRUE(callsOf("M76").empty());
  EXPECT_TRUE(globalStateContainer().value(errorFlagProvider));
  EXPECT_EQ(globalStateContainer().value(errorProvider).errorDescription, QStringLiteral("<b>No</b> city for you"));
}

TEST_F(WorldDialogs, HoveringACityShowsItsRoutesOnTheMiniMap) {
  showHomeCityDialog(window());
  auto* miniMap = top()->findChild<QWidget*>(QStringLiteral("homeCityMiniMap"));
  ASSERT_NE(miniMap, nullptr);
  // Reads the mini map's image path from the hover cell; with no city hovered it is the plain map.
  auto hovered = [] { return globalStateContainer().acquire(hoverCityProvider)->get(); };
  EXPECT_EQ(hovered(), "assets/images/game/mala-mapa.png");
  const QImage plain = miniMap->grab().toImage();
  for (const char* code : {"AL", "CU"}) {
    auto* entry = top()->findChild<QWidget*>(QStringLiteral("homeCity") + QLatin1String(code));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), entry->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(entry, &enter);
    EXPECT_EQ(hovered(), QStringLiteral("assets/images/game/mala-mapa-%1.png").arg(QLatin1String(code)));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(entry, &leave);
    EXPECT_EQ(hovered(), "assets/images/game/mala-mapa.png");
    // The last city is entered again and never left, so the final grab shows a route image and
    // must differ from the plain one.
    QCoreApplication::sendEvent(entry, &enter);
  }
  EXPECT_NE(miniMap->grab().toImage(), plain);
}

TEST_F(WorldDialogs, TheNewsFeedShowsOneNodeAndCardPerRoute) {
  // The three routes cover the fallbacks: the first is complete, the second has markup in its
  // start point and an empty inventory list, and the third lacks both the counts and the inventory
  // key.
  showFeed(R"({"routeInfo":[
    {"startPoint":"AL","destinationPoint":"X","totalFishingBoats":2,"totalPirateBoats":1,
     "totalDestroyedFishingBoats":0,"totalDestroyedPirateBoats":3,"inventoryInfo":[{"tier":1,"totalQuantity":7}]},
    {"startPoint":"<i>CU</i>","destinationPoint":"FE","inventoryInfo":[]},
    {"startPoint":"TI","destinationPoint":"Y"}]})");
  bool closed = false;
  showNewsFeedDialog(window()).then(window(), [&](const QVariant&) { closed = true; });
  ASSERT_EQ(routeCount(), 1);
  EXPECT_EQ(top()->findChild<DialogCard*>()->cardSize(), QSize(550, 550));
  QStringList nodes;
  for (QLabel* label : top()->findChildren<QLabel*>(QStringLiteral("newsFeedRouteLabel"))) {
    nodes << label->text();
    // Plain text keeps "<i>CU</i>" literal instead of rendering it as italics.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
  }
  EXPECT_EQ(nodes, (QStringList{"AL → X", "<i>CU</i> → FE", "TI → Y"}));
  // a connector leads into each node and on from each but the last
  EXPECT_EQ(top()->findChildren<QWidget*>(QStringLiteral("newsFeedConnector")).size(), 3);
  EXPECT_EQ(top()->findChildren<QWidget*>(QStringLiteral("newsFeedConnectorTail")).size(), 2);
  const auto cards = top()->findChildren<QWidget*>(QStringLiteral("newsFeedRouteCard"));
  ASSERT_EQ(cards.size(), 3);
  auto cardTexts = [](QWidget* card) {
    QStringList out;
    for (QLabel* label : card->findChildren<QLabel*>()) out << label->text();
    return out;
  };
  // Labels come in child order: the boat counts, then the destroyed counts, then one tier row per
  // inventory entry, here "Tier 1" with quantity 7.
  EXPECT_EQ(cardTexts(cards[0]),
            (QStringList{"Boats", "   Fishing boats ", "2", "   Pirate boats ", "1", "Boats destroyed",
                         "   Fishing boats ", "0", "   Pirate boats ", "3", "Inventory", "   Tier 1", "7"}));
  // An empty inventory list still draws the "Inventory" heading with no rows, while a missing key
  // drops the heading altogether.
  EXPECT_TRUE(cardTexts(cards[1]).contains("Inventory"));
  EXPECT_FALSE(cardTexts(cards[1]).contains("   Tier 1"));
  EXPECT_FALSE(cardTexts(cards[2]).contains("Inventory"));
  clickInTop(QStringLiteral("newsFeedClose"));
  ASSERT_TRUE(waitUntil([&] { return closed; }));
}

TEST_F(WorldDialogs, AFeedWithoutRoutesHasNoNewsAndAnEmptyListAnEmptyTimeline) {
  // A feed with no routeInfo key shows the no-news text. Unlike the home-city choice, this dialog
  // closes on a tap outside.
  showFeed("{}");
  showNewsFeedDialog(window());
  EXPECT_TRUE(labels().contains("No news available."));
  tapOutside();
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  // An empty routeInfo array is a separate case: the timeline is built with no nodes, and the
  // no-news text is absent.
  showFeed(R"({"routeInfo":[]})");
  showNewsFeedDialog(window());
  EXPECT_FALSE(labels().contains("No news available."));
  EXPECT_NE(top()->findChild<QWidget*>(QStringLiteral("newsFeedTimeline")), nullptr);
}

TEST_F(WorldDialogs, TheNewsButtonShowsTheLibrarysRoutesAsATimelineOrNoNews) {
  playScenario("sea-branches");
  // The hook is pointed at the real dialog, so the top bar's action opens it.
  dialogHooks().showNewsFeedDialog = [](QWidget* context) { return showNewsFeedDialog(context); };
  TopBarActions::showNewsFeed(window());
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 1; }));
  QStringList nodes;
  for (QLabel* label : top()->findChildren<QLabel*>(QStringLiteral("newsFeedRouteLabel"))) nodes << label->text();
  // one node per sea route, in the library's order
  QStringList routes;
  for (const BoatRoute& route : BoatRouteHelper::boatRoutes())
    routes << route.startPoint + QStringLiteral(" → ") + route.destinationPoint;
  // Order is not checked. The set comparison, together with the count below, requires every route
  // to appear and as many nodes as routes.
  EXPECT_EQ(QSet<QString>(nodes.begin(), nodes.end()), QSet<QString>(routes.begin(), routes.end()));
  EXPECT_EQ(nodes.size(), routes.size());
  EXPECT_EQ(top()->findChildren<QWidget*>(QStringLiteral("newsFeedRouteCard")).size(), routes.size());
  EXPECT_FALSE(labels().contains("No news available."));
  clickInTop(QStringLiteral("newsFeedClose"));
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; }));
  // a feed without routes has no news
  inject("M81", "{}");
  TopBarActions::showNewsFeed(window());
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 1; }));
  EXPECT_TRUE(labels().contains("No news available."));
  EXPECT_TRUE(top()->findChildren<QWidget*>(QStringLiteral("newsFeedRouteCard")).isEmpty());
}

namespace {

// A battle of the player's "Sea Breeze" against "Black Gull": four rounds, both afloat.
BattleData battle(const char* youAre, bool withSpoils) {
  // The pirate ends with 40 health, a crew of 3 and afloat; the fisherman ends with 0 health and
  // sunk. When asked for, the spoils hold one entry of two cod.
  json log{{"rounds", json::array()},
           {"pirateAtEnd", {{"vehicleHealth", 40}, {"crewCount", 3}, {"isSunken", false}}},
           {"fishermanAtEnd", {{"vehicleHealth", 0}, {"crewCount", 1}, {"isSunken", true}}},
           {"spoils", withSpoils ? json::array({{{"code", "cod"}, {"quantity", 2}}}) : json::array()}};
  // Rounds alternate actor F, P, F, P. damageDone is 10 + i, so round 2 does 12, and
  // damageDoneToCrew equals i.
  for (int i = 0; i < 4; ++i) {
    log["rounds"].push_back({{"actor", i % 2 ? "P" : "F"},
                             {"fired", true},
                             {"damageDone", 10 + i},
                             {"damageDoneToCrew", i},
                             {"damageTaken", 0}});
  }
  // "LOOSER" swaps every winner and loser name; any other value leaves "Sea Breeze" as the winner.
  const bool lost = std::string(youAre) == "LOOSER";
  const json entry{{"winnerVehicleName", lost ? "Black Gull" : "Sea Breeze"},
                   {"looserVehicleName", lost ? "Sea Breeze" : "Black Gull"},
                   {"winnerPlayerName", lost ? "<b>Redbeard</b>" : "captain1"},
                   {"looserPlayerName", lost ? "captain1" : "<b>Redbeard</b>"},
                   {"youAre", youAre},
                   {"log", log}};
  BattleData data;
  // Only the fight key "F-000001" is set on the event; the close check expects it back as M96's
  // argument.
  data.vehicleInBattleEvent =
      std::make_shared<const VehicleInBattleEvent>(recordOf<VehicleInBattleEvent>(Json{{"fightKey", "F-000001"}}));
  data.fightLogEntry = std::make_shared<const FightLogEntry>(recordOf<FightLogEntry>(entry));
  return data;
}

// Fills the world and game cells with a profession, one boat V1 labelled "Sea Breeze" and the
// username "captain1". The profession decides which end state shows as the player's, as the 40 HP
// and 0 HP checks show.
void setWorld(const char* profession) {
  globalStateContainer()
      .read(worldLoopProvider)
      .replace(worldLoopFromJson(QString::fromStdString(
          json{{"proffesion", {{"code", profession}}},
               {"vechicles", json::array({{{"base", {{"code", "V1"}, {"label", "Sea Breeze"}}}}})}}
              .dump())));
  globalStateContainer()
      .read(gameDataProvider)
      .changeGameData(aLoopContentFromJson(R"({"playerUsername":"captain1"})"));
}

QString labelText(QWidget* root, const char* name) {
  auto* label = root->findChild<QLabel*>(QLatin1String(name));
  // Returns "(none)" for a missing label, so the comparison fails with a readable value.
  return label ? label->text() : QStringLiteral("(none)");
}

}  // namespace

TEST_F(WorldDialogs, TheBattleReportShowsBothSidesTheRoundsAndTheSpoils) {
  setWorld("PIRATE");
  // M97 is answered with the spoils' details at tier 3. The log is cleared afterwards, so only the
  // dialog's own calls are counted.
  inject("M97", R"([{"assetLabel":"Cod","assetImage":"fishes/15-salmon.png","quantity":2,"assetTier":3}])");
  control({{"cmd", "calls"}, {"clear", true}});
  const BattleData fight = battle("WINNER", true);
  globalStateContainer().read(fightLogDataProvider).addBattle(fight.vehicleInBattleEvent, fight.fightLogEntry);
  ASSERT_EQ(globalStateContainer().value(fightLogDataProvider).size(), 1);
  bool closed = false;
  showBattleAftermathDialog(window(), fight).then(window(), [&](const QVariant&) { closed = true; });
  ASSERT_EQ(routeCount(), 1);
  EXPECT_EQ(top()->findChild<DialogCard*>()->cardSize(), QSize(625, 575));
  // A "WINNER" entry sets the winner cell; the loser test expects it false.
  EXPECT_TRUE(globalStateContainer().acquire(winnerSetProvider)->get());
  EXPECT_EQ(labelText(top(), "battleMyBoat"), "Sea Breeze");
  EXPECT_EQ(labelText(top(), "battleTheirBoat"), "Black Gull");
  EXPECT_EQ(labelText(top(), "battleMyPlayer"), "(captain1)");
  EXPECT_EQ(labelText(top(), "battleTheirPlayer"), "(<b>Redbeard</b>)");
  EXPECT_EQ(top()->findChild<QLabel*>("battleTheirPlayer")->textFormat(), Qt::PlainText);
  // a pirate sees the pirate's end state on the left
  EXPECT_EQ(labelText(top(), "battleMineHealth"), "40 HP");
  EXPECT_EQ(labelText(top(), "battleMineState"), "Afloat");
  EXPECT_EQ(labelText(top(), "battleTheirsState"), "Sunken");
  auto* table = top()->findChild<QTableWidget*>("battleRoundsTable");
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 4);
  EXPECT_EQ(table->horizontalHeaderItem(3)->text(), " Damage taken");
  // Row 2, column 1 is round 2's damage done: 10 + 2 = 12.
  EXPECT_EQ(table->item(2, 1)->text(), "12");
  for (int row = 0; row < 4; ++row) {
    // Even rows carry the grey (200, 200, 200) background and odd rows do not.
    EXPECT_EQ(table->item(row, 0)->background().color() == QColor(200, 200, 200), row % 2 == 0) << row;
  }
  // Opening a report that has spoils asks M97 for their details exactly once.
  ASSERT_EQ(callsOf("M97").size(), 1u);
  // the spoils open over the report and close by a tap outside
  clickInTop<QPushButton>(QStringLiteral("battleSpoilsButton"));
  // The spoils open as a second route over the report, and a tap outside closes only that route.
  ASSERT_EQ(routeCount(), 2);
  EXPECT_EQ(labelText(top(), "battleSpoilsLabel"), "Cod");
  EXPECT_EQ(labelText(top(), "battleSpoilsTier"), "T3");
  tapOutside();
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 1; }));
  // the report itself stays for a tap outside and goes by its cross
  tapOutside();
  // Lets any pending close run before the count is checked, so a report that ignored the tap still
  // counts 1.
  drainCellReactions();
  EXPECT_EQ(routeCount(), 1);
  clickInTop(QStringLiteral("battleAftermathClose"));
  ASSERT_TRUE(waitUntil([&] { return closed; }));
  // Closing removes the battle from the fight log cell and sends its fight key through M96.
  EXPECT_TRUE(globalStateContainer().value(fightLogDataProvider).isEmpty());
  ASSERT_EQ(callsOf("M96").size(), 1u);
  EXPECT_EQ(callsOf("M96")[0], json::array({"F-000001"}));
}

TEST_F(WorldDialogs, ALoserWithoutSpoilsSeesTheNamesSwappedAndNoSpoilsButton) {
  setWorld("FISHERMAN");
  control({{"cmd", "calls"}, {"clear", true}});
  showBattleAftermathDialog(window(), battle("LOOSER", false));
  EXPECT_FALSE(globalStateContainer().acquire(winnerSetProvider)->get());
  const QString header = labelText(top(), "battleAftermathHeader");
  // Every header placeholder must be filled in.
  EXPECT_FALSE(header.contains("%s"));
  EXPECT_EQ(labelText(top(), "battleMyBoat"), "Sea Breeze");
  EXPECT_EQ(labelText(top(), "battleTheirBoat"), "Black Gull");
  EXPECT_EQ(labelText(top(), "battleMineHealth"), "0 HP");
  EXPECT_EQ(labelText(top(), "battleMineState"), "Sunken");
  EXPECT_EQ(top()->findChild<QPushButton*>("battleSpoilsButton"), nullptr);
  // Without spoils, M97 is never asked.
  EXPECT_TRUE(callsOf("M97").empty());
  // Each "%s" becomes the lowercased side followed by "!", so "LOOSER" gives "looser!" in both
  // places.
  EXPECT_EQ(BattleAftermathActions::header("You are %s Yes, %s", "LOOSER"), "You are looser! Yes, looser!");
}
