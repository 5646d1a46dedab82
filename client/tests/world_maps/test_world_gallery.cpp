// The world screens at the two window sizes the game is played at. Each
// screen fills its window (the maps) or sits in its middle (the dialogs);
// with BCR_SHOTS_DIR set, every picture is also saved there for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <QTest>

#include <nlohmann/json.hpp>

#include "models/providers/global_state.h"
#include "models/backend/a_loop.h"
#include "models/game/battle_log.h"
#include "models/game/news_feed.h"
#include "models/game/world_loop.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/world_loop_provider.h"
#include "models/providers/news_feed_provider.h"
#include "support/manual_frames.h"
#include "support/record_of.h"
#include "support/shell_window.h"
#include "mapforge/widgets/loading_view.h"
#include "mapforge/widgets/mapforge_tiled_widget.h"
#include "spritecore/manual_ticker.h"
#include "support/stand_in_fixture.h"
#include "widgets/common_widgets/battle_aftermath_dialog.h"
#include "widgets/common_widgets/home_city_dialog.h"
#include "widgets/game/lake_map/lake_map.h"
#include "widgets/game/lake_map/map_resize.h"
#include "widgets/game/news_feed/news_feed_dialog.h"
#include "widgets/game/sea_map/sea_map.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// Writes the window's picture as <name>.png under BCR_SHOTS_DIR, creating the directory and its
// parents first; when the variable is unset or empty it returns at once, so the tests run the same
// without it.
void save(QWidget* window, const QString& name) {
  const QString dir = qEnvironmentVariable("BCR_SHOTS_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Four towns, with FE as the home town, and six boats: two anchored at FE, one at X, and three
// under way, including routes that start at Y or end at X.
json galleryWorld() {
  // Each boat's code doubles as its label, and update merges the place's keys in at the top level,
  // so a boat gets either an anchorage or a route.
  auto boat = [](const char* code, json place) {
    json v{{"base", {{"code", code}, {"label", code}}}};
    v.update(place);
    return v;
  };
  json cities = json::array();
  // Every town gets the same three facilities, with the factory at work 10; isHomeCity is true
  // only for FE.
  for (const char* code : {"AL", "CU", "FE", "TI"}) {
    cities.push_back({{"base", {{"code", code}, {"label", code}}},
                      {"isHomeCity", std::string(code) == "FE"},
                      {"facilities", json::array({{{"type", "mine"}},
                                                  {{"type", "factory"}, {"work", {{"workCompletness", 10}}}},
                                                  {{"type", "research-centre"}}})}});
  }
  return {{"proffesion", {{"code", "FISHERMAN"}}},
          {"cities", cities},
          {"vechicles",
           json::array(
               {boat("V1", {{"isAnchored", true}, {"anchoredAt", "FE"}}),
                boat("V2", {{"isAnchored", true}, {"anchoredAt", "FE"}}),
                boat("V3", {{"isAnchored", true}, {"anchoredAt", "X"}}),
                boat("V4", {{"route", {{"startPoint", "AL"}, {"destinationPoint", "CU"}, {"distanceDone", 40}}}}),
                boat("V5", {{"route", {{"startPoint", "Y"}, {"destinationPoint", "TI"}, {"distanceDone", 50}}}}),
                boat("V6", {{"route", {{"startPoint", "TI"}, {"destinationPoint", "X"}, {"distanceDone", 70}}}})})}};
}

// One window size the suite runs at, used for the window, the size checks, the test names and the
// picture names.
struct Size {
  int width;
  int height;
};

class WorldGallery : public StandInTest, public ::testing::WithParamInterface<Size> {
 protected:
  // The global state is cleared before the base set-up, so no provider value from an earlier test
  // leaks in; the gallery world is then injected as the answer to M58.
  void SetUp() override {
    globalStateContainer().clear();
    StandInTest::SetUp();
    inject("M58", galleryWorld().dump(), 100);
  }
  // Cleared again so values written by this test, such as the replaced news feed or world loop, do
  // not reach the next one.
  void TearDown() override {
    globalStateContainer().clear();
    StandInTest::TearDown();
  }
  // For example, "sea" at 1100×650 gives "sea-1100x650", which save turns into sea-1100x650.png.
  QString name(const char* screen) const {
    return QStringLiteral("%1-%2x%3").arg(QLatin1String(screen)).arg(GetParam().width).arg(GetParam().height);
  }
  // A map screen filling a window of the size, run to its first map update and a few frames on.
  template <class Map>
  void showMap(const char* screen) {
    // The factory is given the address of ticker, which runFrames below dereferences to step the
    // map's frames by hand.
    spritecore::ManualTicker* ticker = nullptr;
    Map map(nullptr, spritecore::ManualTicker::factory(&ticker));
    map.resize(GetParam().width, GetParam().height);
    map.show();
    // The first map update has to finish before frames are stepped; when waitUntil gives up, the
    // assert ends the test here.
    ASSERT_TRUE(waitUntil([&] { return !map.mapWidget()->loading(); }));
    runFrames(*ticker, 1000ms);
    // The loading view fades out and hides itself at the end of the fade.
    ASSERT_TRUE(waitUntil([&] { return map.mapWidget()->loadingView()->isHidden(); }));
    // The grab must be exactly the window's size, which shows the map fills the whole window.
    const QImage shot = map.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(GetParam().width, GetParam().height));
    // Any screen name other than "sea" is saved under the lake's name.
    save(&map, QString::fromLatin1(screen) == "sea" ? name("sea") : name("lake"));
    // the drawn map, not a plain loading view: many colours over the whole window
    QSet<QRgb> colours;
    // Samples every 53rd column of every 37th row; at 1100×650 that is 21 × 18 = 378 pixels, of
    // which more than 20 must differ in colour.
    for (int y = 0; y < shot.height(); y += 37) {
      for (int x = 0; x < shot.width(); x += 53) colours.insert(shot.pixel(x, y));
    }
    EXPECT_GT(colours.size(), 20);
  }
  template <class Open>
  void showDialog(const char* screen, Open open) {
    // A bare window stands in for the game's window. The #testWindow selector colours only this
    // widget, not the dialogs placed on it.
    QWidget window;
    window.setObjectName(QStringLiteral("testWindow"));
    window.setStyleSheet(QStringLiteral("QWidget#testWindow { background: #004A5B; }"));
    window.resize(GetParam().width, GetParam().height);
    // The navigator is parented to the window, so it is destroyed with it, and it is attached to
    // navigatorKey before open runs, which is handed only the window.
    auto* navigator = new Navigator(&window);
    navigatorKey().attach(navigator);
    window.show();
    open(&window);
    DialogCard* card = nullptr;
    // The dialog counts as shown once the navigator's top page holds a visible DialogCard; until
    // then top() or the card may still be missing.
    ASSERT_TRUE(waitUntil([&] {
      card = navigator->top() ? navigator->top()->findChild<DialogCard*>() : nullptr;
      return card && card->isVisible();
    }));
    // Only the horizontal centre is checked: at 1100 wide, the card's centre must fall between 530
    // and 570.
    const QPoint centre = card->mapTo(&window, card->rect().center());
    EXPECT_NEAR(centre.x(), GetParam().width / 2, 20);
    save(&window, name(screen));
  }
};

// Each TEST_P runs once for each Size given to INSTANTIATE_TEST_SUITE_P below.
TEST_P(WorldGallery, TheSeaMap) { showMap<SeaMap>("sea"); }
TEST_P(WorldGallery, TheLakeMap) { showMap<LakeMap>("lake"); }

TEST_P(WorldGallery, TheHomeCityChoice) {
  showDialog("home-city", [](QWidget* window) { showHomeCityDialog(window); });
}

TEST_P(WorldGallery, TheNewsFeed) {
  // Two routes are put in the feed before it opens; the second gives only a fishing-boat count.
  globalStateContainer()
      .read(newsFeedProvider)
      .replace(newsFeedFromJson(QStringLiteral(
          R"({"routeInfo":[{"startPoint":"AL","destinationPoint":"X","totalFishingBoats":4,"totalPirateBoats":2,
      "totalDestroyedFishingBoats":1,"totalDestroyedPirateBoats":0,"inventoryInfo":[{"tier":1,"totalQuantity":12},
      {"tier":2,"totalQuantity":3}]},{"startPoint":"CU","destinationPoint":"FE","totalFishingBoats":1}]})")));
  showDialog("news-feed", [](QWidget* window) { showNewsFeedDialog(window); });
}

TEST_P(WorldGallery, TheBattleReportAndItsSpoils) {
  // The log starts with no rounds; the loop below fills in six.
  json log{{"rounds", json::array()},
           {"pirateAtEnd", {{"vehicleHealth", 35}, {"crewCount", 2}, {"isSunken", false}}},
           {"fishermanAtEnd", {{"vehicleHealth", 80}, {"crewCount", 4}, {"isSunken", false}}},
           {"spoils", json::array({{{"code", "salmon"}}})}};
  // Actors alternate F, P, F, P… with even i as F; damageDone runs 0, 12, … 60 and damageTaken
  // runs 0, 3, … 15.
  for (int i = 0; i < 6; ++i) {
    log["rounds"].push_back(
        {{"actor", i % 2 ? "P" : "F"}, {"damageDone", 12 * i}, {"damageDoneToCrew", i}, {"damageTaken", 3 * i}});
  }
  BattleData battle;
  battle.vehicleInBattleEvent =
      std::make_shared<const VehicleInBattleEvent>(recordOf<VehicleInBattleEvent>(Json{{"fightKey", "F-000007"}}));
  battle.fightLogEntry =
      std::make_shared<const FightLogEntry>(recordOf<FightLogEntry>({{"winnerVehicleName", "V1"},
                                                                     {"looserVehicleName", "Black Gull"},
                                                                     {"winnerPlayerName", "captain1"},
                                                                     {"looserPlayerName", "Redbeard"},
                                                                     {"youAre", "WINNER"},
                                                                     {"log", log}}));
  // The world loop is filled directly from the gallery world, alongside the M58 answer injected in
  // SetUp.
  globalStateContainer()
      .read(worldLoopProvider)
      .replace(worldLoopFromJson(QString::fromStdString(galleryWorld().dump())));
  // Injected as the answer to M97; it lists the same two assets that the spoils dialog is given
  // below.
  inject("M97", R"([{"assetLabel":"Atlantic salmon","assetImage":"fishes/15-salmon.png","quantity":3,"assetTier":2},
                          {"assetLabel":"Iron","assetImage":"constructs/fe.png","quantity":40,"assetTier":1}])");
  // Both dialogs are shown in one test, each in its own window, and saved as battle-report and
  // battle-spoils.
  showDialog("battle-report", [&](QWidget* window) { showBattleAftermathDialog(window, battle); });
  showDialog("battle-spoils", [&](QWidget* window) {
    showBattleSpoilsDialog(
        window,
        assetLookupFromJson(QStringLiteral(
            R"([{"assetLabel":"Atlantic salmon","assetImage":"fishes/15-salmon.png","quantity":3,"assetTier":2},
            {"assetLabel":"Iron","assetImage":"constructs/fe.png","quantity":40,"assetTier":1}])")),
        true);
  });
}

// Test names end in the size, for example TheSeaMap/1100x650.
INSTANTIATE_TEST_SUITE_P(Sizes, WorldGallery, ::testing::Values(Size{1100, 650}, Size{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
