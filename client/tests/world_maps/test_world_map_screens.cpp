// The lake and sea maps on the real stand-in: the library's Tiled maps drawn
// by the engine, with the objects the world record asks for.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QTest>

#include <nlohmann/json.hpp>

#include "models/providers/global_state.h"
#include "helper/dialog_hooks.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/decoration/game_decoration.h"
#include "mapforge/game_interface/game_interface.h"
#include "mapforge/map/map_world.h"
#include "mapforge/util/camera.h"
#include "mapforge/widgets/game_view.h"
#include "mapforge/widgets/mapforge_tiled_widget.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/map_state_cells.h"
#include "models/providers/world_loop_provider.h"
#include "spritecore/manual_ticker.h"
#include "support/stand_in_fixture.h"
#include "support/wait_until.h"
#include "widgets/common_widgets/radial_menu/radial_menu_cells.h"
#include "widgets/game/lake_map/lake_map.h"
#include "widgets/game/lake_map/map_resize.h"
#include "widgets/game/sea_map/decoration/sea_objects.h"
#include "widgets/game/sea_map/sea_map.h"
#include "world_maps/map_screen.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// Every boat is labelled "Boat <code>" and has health 80 of 100; the route key is set only when a
// route is passed, because the null default leaves it out.
json vehicle(const char* code, bool isAnchored, const char* at, json route = nullptr) {
  json v{{"base", {{"code", code}, {"label", std::string("Boat ") + code}}},
         {"isAnchored", isAnchored},
         {"anchoredAt", at},
         {"health", 80},
         {"maxHealth", 100}};
  if (!route.is_null()) v["route"] = route;
  return v;
}

// The percent becomes distanceDone; route("AL", "X", 30) is a boat 30% of the way from AL to X.
json route(const char* from, const char* to, int percent) {
  return {{"startPoint", from}, {"destinationPoint", to}, {"distanceDone", percent}};
}

// A town with no facilities gets an empty array, not a missing key.
json city(const char* code, const char* label, bool home, json facilities = json::array()) {
  return {{"base", {{"code", code}, {"label", label}}}, {"isHomeCity", home}, {"facilities", facilities}};
}

// Three boats in AL's harbour, one at X, two at step 4 of AL → X, one back at step 8.
json busyWorld() {
  return {{"proffesion", {{"code", "FISHERMAN"}}},
          {"cities", json::array({city("AL", "Alderon", true,
                                       json::array({{{"type", "mine"}},
                                                    {{"type", "factory"}, {"work", {{"workCompletness", 40}}}},
                                                    {{"type", "research-centre"}}})),
                                  city("CU", "Cudworth", false, json::array({{{"type", "factory"}}})),
                                  city("FE", "Fengxiang", false), city("TI", "Tijuana", false)})},
          {"vechicles", json::array({vehicle("V1", true, "AL"), vehicle("V2", true, "AL"), vehicle("V3", true, "AL"),
                                     vehicle("V4", true, "X"), vehicle("V5", false, "", route("AL", "X", 30)),
                                     vehicle("V6", false, "", route("AL", "X", 30)),
                                     vehicle("V7", false, "", route("X", "AL", 30))})}};
}

using LakeMapScreen = MapScreen<LakeMap>;
using SeaMapScreen = MapScreen<SeaMap>;

}  // namespace

// The default world makes the figure the plain fisherman, with exactly one MapResize component.
TEST_F(LakeMapScreen, ThePlayerOnFootStandsOnTheLakeOnce) {
  open();
  EXPECT_EQ(ids(), QStringList{QStringLiteral("fisherman")});
  EXPECT_EQ(this->template all<MapResize>().size(), 1u);
  // the camera looks at the centre of the lake, the whole lake across the window
  const mapforge::Camera& camera = m_screen->controller().gameRef->camera();
  const QSizeF lake = *m_screen->controller().gameRef->map()->mapSize();
  EXPECT_EQ(camera.position, spritecore::Position(lake.width() / 2, lake.height() / 2));
  // The larger of the two ratios makes the lake cover the 1100×650 window both across and down.
  // For a 2200×1000 lake, 0.5 and 0.65 give 0.65.
  EXPECT_DOUBLE_EQ(camera.zoom, std::max(1100.0 / lake.width(), 650.0 / lake.height()));
  // A further update and half a second of frames must not add a second figure or a second
  // MapResize.
  m_screen->updateGame();
  frames(500ms);
  EXPECT_EQ(ids(), QStringList{QStringLiteral("fisherman")});
  EXPECT_EQ(this->template all<MapResize>().size(), 1u);
}

TEST_F(LakeMapScreen, AMotorBoatOwnerSitsInTheMotorBoat) {
  // With M35 answering "TRUE", the figure becomes motor_boat instead of fisherman.
  inject("M35", "TRUE");
  open();
  EXPECT_EQ(ids(), QStringList{QStringLiteral("motor_boat")});
  const auto figure = this->template all<mapforge::GameDecoration>();
  for (const auto& decoration : figure) {
    if (decoration->decorationId == QStringLiteral("motor_boat")) {
      EXPECT_EQ(decoration->width(), 769);
      EXPECT_EQ(decoration->height(), 474);
      // the figure's sheet is drawn: the picture differs from the lake without it
      const QPointF centre = decoration->rect->center();
      // The shot is centred on the figure, so in a 1100×650 window the 200×200 crop at (450, 225)
      // is the square around the centre, (550, 325).
      const QImage with = shotAt(spritecore::Position(centre.x(), centre.y()));
      decoration->remove();
      const QImage without = shotAt(spritecore::Position(centre.x(), centre.y()));
      EXPECT_NE(with.copy(450, 225, 200, 200), without.copy(450, 225, 200, 200));
    }
  }
}

TEST_F(SeaMapScreen, TheWorldIsDrawnWithTownsFacilitiesAndOneBoatPerSpot) {
  // Expected spots follow from busyWorld: AL is home, so it has AL_home and no AL_dock; only CU's
  // factory is drawn among the other towns; there are no FE or TI anchors, because no boat lies
  // there; and ax_4 and ax_8 are the two route spots.
  injectWorld(busyWorld());
  open();
  frames(100ms);
  const QStringList expected{"AL_anchor", "AL_factory", "AL_home", "AL_mine", "AL_research-centre",
                             "CU_dock",   "CU_factory", "FE_dock", "TI_dock", "X_anchor",
                             "ax_4",      "ax_8",       "y"};
  EXPECT_EQ(ids(), expected);
  // Four spots carry boats: AL_anchor (V1–V3), X_anchor (V4), ax_4 (V5 and V6) and ax_8 (V7). A
  // spot's code is that of its first boat, here V1.
  QHash<QString, std::shared_ptr<Boat>> boats;
  for (const auto& boat : this->template all<Boat>()) boats.insert(*boat->decorationId, boat);
  ASSERT_EQ(boats.size(), 4);
  EXPECT_EQ(boats["AL_anchor"]->boatCount(), 3);
  EXPECT_TRUE(boats["AL_anchor"]->hasSeveral());
  EXPECT_EQ(boats["AL_anchor"]->code(), "V1");
  EXPECT_EQ(boats["ax_4"]->boatCount(), 2);
  EXPECT_EQ(boats["ax_4"]->groupKey(), "ax_4");
  EXPECT_FALSE(boats["ax_8"]->hasSeveral());
  // each boat has its picture's own size
  for (const auto& boat : boats) {
    EXPECT_TRUE(boat->spritePath().startsWith("game/ships/"));
    EXPECT_GT(boat->width(), 0);
    EXPECT_GT(boat->height(), 0);
  }
  // the world record is the held world
  const Shared<WorldLoop> held = globalStateContainer().value(worldLoopProvider);
  // The held world keeps all seven boats, although only four spots are drawn.
  ASSERT_TRUE(held && held->vechicles);
  EXPECT_EQ(held->vechicles->size(), 7u);
  // the towns: the home town hangs from its anchor, the others are centred on theirs
  for (const auto& town : this->template all<City>()) {
    const bool home = town->code() == "AL";
    // Widths by town: AL, the home town, is 144, FE is 89, and CU and TI are 79.
    EXPECT_EQ(town->width(), home ? 144 : (town->code() == "FE" ? 89 : 79)) << town->code().toStdString();
  }
  EXPECT_TRUE(m_screen->worldTimer().isActive());
  EXPECT_TRUE(m_screen->battleTimer().isActive());
}

TEST_F(SeaMapScreen, ADirtyWorldIsDrawnAgainAndAFailedReloadKeepsTheMap) {
  injectWorld(busyWorld());
  open();
  frames(100ms);
  // The moved world has one boat at 100% of AL → X, drawn at ax_11, and CU without facilities, so
  // every anchor and CU_factory disappear.
  json moved = busyWorld();
  moved["vechicles"] = json::array({vehicle("V1", false, "", route("AL", "X", 100))});
  moved["cities"][1]["facilities"] = json::array();
  injectWorld(moved);
  globalStateContainer().write(localIsDirtyProvider, true);
  // worldCheck redraws because the local dirty flag is set, and clears the flag afterwards.
  m_screen->worldCheck();
  EXPECT_FALSE(globalStateContainer().value(localIsDirtyProvider));
  frames(100ms);
  const QStringList expected{"AL_factory", "AL_home", "AL_mine", "AL_research-centre", "CU_dock", "FE_dock",
                             "TI_dock",    "ax_11",   "y"};
  EXPECT_EQ(ids(), expected);
  // the library's own dirty flag also counts, "TRUE" only
  inject("M57", "true");
  injectWorld(busyWorld());
  m_screen->worldCheck();
  frames(100ms);
  EXPECT_EQ(ids(), expected);
  inject("M57", "TRUE");
  m_screen->worldCheck();
  frames(100ms);
  EXPECT_TRUE(ids().contains("AL_anchor"));
  // an answer that is not a world keeps the map and asks again at the next check
  inject("M58", "no world today");
  globalStateContainer().write(localIsDirtyProvider, true);
  m_screen->worldCheck();
  frames(100ms);
  EXPECT_TRUE(ids().contains("AL_anchor"));
  EXPECT_TRUE(globalStateContainer().value(localIsDirtyProvider));
}

TEST_F(SeaMapScreen, TheTownsAndBoatsArePaintedOnTheSea) {
  injectWorld(busyWorld());
  open();
  frames(100ms);
  for (const auto& boat : this->template all<Boat>()) {
    if (*boat->decorationId != "AL_anchor") continue;
    const QPointF centre = boat->rect->center();
    const QImage with = shotAt(spritecore::Position(centre.x(), centre.y()));
    boat->remove();
    const QImage without = shotAt(spritecore::Position(centre.x(), centre.y()));
    // the boat at the centre, and its badge above it
    EXPECT_NE(with.copy(530, 305, 40, 40), without.copy(530, 305, 40, 40));
    // The badge crop starts 65 px above the boat's top edge: for a boat 100 px high, y = 325 − 65
    // − 50 = 210.
    EXPECT_NE(with.copy(530, 325 - 65 - boat->height() / 2, 40, 40),
              without.copy(530, 325 - 65 - boat->height() / 2, 40, 40));
  }
}

TEST_F(SeaMapScreen, ResizingKeepsOneControlCenterButtonAtTheRightEdge) {
  injectWorld(busyWorld());
  open();
  // The widths grow and then shrink below the first one; processEvents lets the resize reach the
  // game before the button is read.
  for (int width : {1100, 1920, 900}) {
    m_screen->resize(width, 650);
    QCoreApplication::processEvents();
    const auto& buttons = m_screen->controller().gameRef->gameInterface()->buttons();
    ASSERT_EQ(buttons.size(), 1u);
    // The one control-center button stays at width − 80 from the left and 10 from the top, for
    // example (1840, 10) at 1920.
    EXPECT_EQ(buttons.front()->rect->topLeft(), QPointF(width - 80, 10));
  }
}

namespace {

// Taps `object` on the screen, through the game view, where the camera shows its centre.
void tapOn(SeaMap& screen, const mapforge::GameDecoration& object) {
  // World to screen: (world − camera) × zoom + half the view. With centre.x 1000, camera.x 900,
  // zoom 0.5 and width 1100, x is 100 × 0.5 + 550 = 600.
  const mapforge::Camera& camera = screen.controller().gameRef->camera();
  const QSizeF size = *screen.controller().gameRef->size();
  const QPointF centre = object.rect->center();
  const QPointF onScreen((centre.x() - camera.position.x()) * camera.zoom + size.width() / 2,
                         (centre.y() - camera.position.y()) * camera.zoom + size.height() / 2);
  QTest::mouseClick(screen.mapWidget()->gameView(), Qt::LeftButton, {}, onScreen.toPoint());
}

}  // namespace

TEST_F(SeaMapScreen, ASpotOfSeveralBoatsOpensTheControlCenterOnItsBoats) {
  injectWorld(busyWorld());
  std::optional<std::pair<int, std::optional<QString>>> openedWith;
  Completion dialog;
  // The hook records the selected menu and boat group at the moment the dialog opens, and hands
  // back a completion the test finishes itself.
  dialogHooks().showControlCenterDialog = [&] {
    openedWith.emplace(globalStateContainer().value(selectedControlMenuProvider),
                       globalStateContainer().value(selectedBoatGroupProvider));
    return dialog;
  };
  open();
  frames(100ms);
  std::shared_ptr<Boat> harbour;
  std::shared_ptr<Boat> single;
  for (const auto& boat : this->template all<Boat>()) {
    if (*boat->decorationId == "AL_anchor") harbour = boat;
    if (*boat->decorationId == "ax_8") single = boat;
  }
  ASSERT_TRUE(harbour && single);
  tapOn(*m_screen, *harbour);
  ASSERT_TRUE(openedWith);
  // Tapping a spot with several boats selects menu 2 and group "AL"; while the dialog is open, the
  // static busy flag is set and the harbour boat and camera recentring are both turned off.
  EXPECT_EQ(openedWith->first, 2);
  EXPECT_EQ(openedWith->second, std::optional<QString>("AL"));
  EXPECT_TRUE(SeaMapObject::mapObjectTapBusy());
  EXPECT_FALSE(harbour->acceptsTap);
  EXPECT_FALSE(m_screen->controller().gameRef->camera().recentreOnClick);
  // another object's tap is ignored meanwhile
  openedWith.reset();
  // While the flag is busy, another boat's tap is dropped: no dialog opens and the boat keeps
  // accepting taps.
  single->onTap();
  EXPECT_TRUE(single->acceptsTap);
  // The radial menu is marked open before the dialog completes, so the test can see that closing
  // the dialog clears it.
  globalStateContainer().write(radialMenuOpenProvider, true);
  dialog.complete();
  ASSERT_TRUE(waitUntil([&] { return !SeaMapObject::mapObjectTapBusy(); }));
  EXPECT_TRUE(harbour->acceptsTap);
  EXPECT_FALSE(globalStateContainer().value(radialMenuOpenProvider));
  EXPECT_TRUE(m_screen->controller().gameRef->camera().recentreOnClick);
  // After the dialog closes, the boat group is cleared and the menu returns to 1.
  ASSERT_TRUE(waitUntil([] { return !globalStateContainer().value(selectedBoatGroupProvider); }));
  EXPECT_EQ(globalStateContainer().value(selectedControlMenuProvider), 1);
  // a single boat glides the camera to itself at zoom 1, and takes taps again
  // when its menu cannot open (there is no window here to open it over)
  single->onTap();
  EXPECT_FALSE(single->acceptsTap);
  EXPECT_FALSE(openedWith);
  frames(1000ms);
  EXPECT_FALSE(SeaMapObject::mapObjectTapBusy());
  ASSERT_TRUE(waitUntil([&] { return single->acceptsTap; }));
  const spritecore::Position& camera = m_screen->controller().gameRef->camera().position;
  EXPECT_NEAR(camera.x(), single->rect->center().x(), 0.5);
  EXPECT_NEAR(camera.y(), single->rect->center().y(), 0.5);
  EXPECT_DOUBLE_EQ(m_screen->controller().gameRef->camera().zoom, 1.0);
}

TEST_F(SeaMapScreen, ANewSeaMapTakesTapsAgainAfterAMoveThatNeverEnded) {
  // The busy flag is static, so a value left from earlier is set here; opening a new map must
  // reset it.
  SeaMapObject::mapObjectTapBusy() = true;
  injectWorld(busyWorld());
  open();
  EXPECT_FALSE(SeaMapObject::mapObjectTapBusy());
}

// The map's timers drive the battles: boats lying at an anchorage cannot be
// replayed, so each battle that may run opens its report once after three
// tries; a second battle of the same boat waits until the first report is closed.
TEST_F(SeaMapScreen, EachRunnableBattleOpensItsReportOnceAndTheNextWaits) {
  // The hook only records each fight key and returns a default Completion.
  injectWorld(busyWorld());
  QStringList shown;
  dialogHooks().showBattleAftermathDialog = [&shown](const BattleData& battle) {
    shown << battle.fightKey();
    return Completion();
  };
  // Each battle is a win with two rounds against NPC-1, added to the fight-log provider under its
  // key.
  auto battle = [](const char* key, const char* boat) {
    auto event = std::make_shared<VehicleInBattleEvent>();
    event->fightKey = QString(key);
    auto entry = std::make_shared<FightLogEntry>();
    entry->youAre = QStringLiteral("WINNER");
    entry->winnerVehicleCode = QString(boat);
    entry->looserVehicleCode = QStringLiteral("NPC-1");
    entry->log.rounds.resize(2);
    globalStateContainer().read(fightLogDataProvider).addBattle(event, entry);
  };
  // F1 and F2 share boat V1, while F3 is V2's, so only F1 and F3 may open at first.
  battle("F1", "V1");
  battle("F2", "V1");
  battle("F3", "V2");
  open();
  ASSERT_TRUE(waitUntil([&] { return shown.size() == 2; }, 8s));
  EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()), (QSet<QString>{"F1", "F3"}));
  // Removing F1 frees V1, so F2 opens next; the 8 s waits allow for the timer-driven tries.
  globalStateContainer().read(fightLogDataProvider).removeBattle(QStringLiteral("F1"));
  ASSERT_TRUE(waitUntil([&] { return shown.size() == 3; }, 8s));
  EXPECT_EQ(shown.last(), QStringLiteral("F2"));
  // A further battle step (and the activation checks in between) opens nothing again.
  int steps = 0;
  // Counts battle-timer steps on the screen's thread; after at least one more step, the count of
  // shown reports must still be 3.
  QObject::connect(&m_screen->battleTimer(), &QTimer::timeout, m_screen.get(), [&steps] { ++steps; });
  ASSERT_TRUE(waitUntil([&] { return steps >= 1; }, 8s));
  EXPECT_EQ(shown.size(), 3);
}
