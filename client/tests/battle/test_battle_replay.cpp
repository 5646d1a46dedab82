// The battles of the queue replayed on the sea map of the stand-in library's
// "sea-branches" world: the boats, the walls, the rounds with their shots and
// sounds, the sinking, the report at the end and what waits for it.
#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <numbers>

#include "battle/battle_replay_fixture.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/objects/animated_object_once.h"
#include "mapforge/objects/flying_attack_angle_object.h"
#include "mapforge/objects/text_damage_component.h"
#include "mapforge/util/camera.h"
#include "models/providers/preferences.h"
#include "support/record_of.h"
#include "support/wait_until.h"
#include "widgets/game/sea_map/battle/battle_replay.h"
#include "widgets/game/sea_map/battle/battle_setup.h"

using namespace std::chrono_literals;
using nlohmann::json;

namespace {

template <class T>
std::vector<std::shared_ptr<T>> componentsOf(SeaMap& map) {
  std::vector<std::shared_ptr<T>> out;
  for (const auto& component : map.controller().gameRef->components()) {
    if (auto found = std::dynamic_pointer_cast<T>(component); found && !found->shouldRemove()) out.push_back(found);
  }
  return out;
}

// How many pixels of `area` differ between the two pictures.
int changedPixels(const QImage& a, const QImage& b, const QRect& area) {
  int changed = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) changed += a.pixel(x, y) != b.pixel(x, y);
  return changed;
}

// A won battle of the player's `boat` (V23 is under way on fy) made by hand
// with these rounds; the fisherman's boat sinks at the end when `fishermanSinks`.
void queueBattle(const QString& fightKey, const json& rounds, bool fishermanSinks, const char* boat = "V23") {
  auto event = std::make_shared<VehicleInBattleEvent>();
  event->fightKey = fightKey;
  const json entry{{"youAre", "WINNER"},
                   {"winnerVehicleCode", boat},
                   {"looserVehicleCode", "E1"},
                   {"winnerVehicleName", "Guillemot"},
                   {"looserVehicleName", "Black Gull"},
                   {"log",
                    {{"rounds", rounds},
                     {"fishermanAtEnd", {{"vehicleHealth", 10}, {"crewCount", 2}, {"isSunken", fishermanSinks}}},
                     {"pirateAtEnd", {{"vehicleHealth", 50}, {"crewCount", 3}, {"isSunken", false}}},
                     {"spoils", json::array()}}}};
  cells()
      .read(fightLogDataProvider)
      .addBattle(event, std::make_shared<const FightLogEntry>(recordOf<FightLogEntry>(entry)));
}

}  // namespace

TEST_F(BattleReplayTest, AFightIsPlayedRoundByRoundOnTheBoatsRouteAndEndsInItsReport) {
  loadScenario("sea-branches");
  applyLoops(1);
  const QString key = m_fightKeys.value(0);
  ASSERT_NE(battle(key), nullptr);
  const int rounds = static_cast<int>(battle(key)->fightLogEntry->log.rounds.size());
  ASSERT_GT(rounds, 0);
  open();

  // V23 sails FE -> Y at 50 %: its boat and the opponent's three steps ahead, in four walls.
  ASSERT_TRUE(battle(key)->isBattleActive);
  const QString at = battle(key)->anchorPoint.value_or(QString());
  const auto step = BattleSetup::routeStep(at);
  ASSERT_TRUE(step && step->prefix == QStringLiteral("fy")) << at.toStdString();
  std::shared_ptr<FishBoat> own = fishBoat();
  std::shared_ptr<PirateBoat> other = pirateBoat();
  ASSERT_TRUE(own && other);
  EXPECT_EQ(own->code(), QStringLiteral("player"));
  EXPECT_EQ(other->code(), QStringLiteral("enemy"));
  EXPECT_EQ(own->componentId(), at + QLatin1Char('_') + key);
  EXPECT_EQ(other->componentId(), QStringLiteral("fy_%1_").arg(step->step + 3) + key);
  EXPECT_FALSE(own->spritePath().contains(QStringLiteral("P-")));
  EXPECT_TRUE(other->spritePath().startsWith(QStringLiteral("game/ships/P-")));
  EXPECT_EQ(ids().count(QStringLiteral("wall_") + key), 4);
  for (const QString& id : ids()) {
    const auto other = BattleSetup::routeStep(id);
    EXPECT_FALSE(other && other->prefix == step->prefix && std::abs(other->step - step->step) <= 5) << id.toStdString();
  }

  // The boats are drawn where they stand.
  const QPointF middle = (own->rect->center() + other->rect->center()) / 2;
  const QImage during = shotAt(middle);
  saveShot(QStringLiteral("battle-replay"));
  const QPointF toScreen = QPointF(during.width() / 2.0, during.height() / 2.0) - middle;
  m_screen->battles().roundStep();
  frames(900ms);  // the second round's shot on its way
  saveShot(QStringLiteral("battle-replay-shot"));

  const int steps = roundsUntilReport();
  EXPECT_EQ(steps, rounds);  // the other rounds, the finalize step, then the report
  EXPECT_EQ(m_reports, QStringList{key});
  EXPECT_TRUE(battle(key)->waitForDialog);
  EXPECT_TRUE(m_sounds.contains(QStringLiteral("cannon_fire.mp3")));
  EXPECT_TRUE(m_sounds.contains(QStringLiteral("cannon_hit.mp3")));
  // The pirate sank (the player won): its boat exploded; the player's stayed afloat to the end.
  EXPECT_TRUE(m_sounds.contains(QStringLiteral("sunk_ship.mp3")));
  EXPECT_EQ(fishBoat(), nullptr);  // the battle's components are gone with the report
  EXPECT_EQ(pirateBoat(), nullptr);
  EXPECT_EQ(ids().count(QStringLiteral("wall_") + key), 0);
  const QImage after = shotAt(middle);
  const QRect ownArea = own->rect->translated(toScreen).toAlignedRect().intersected(after.rect());
  EXPECT_GT(changedPixels(during, after, ownArea), ownArea.width() * ownArea.height() / 12);

  // Closing the report ends the fight and draws the route's boats again.
  const qsizetype worldReads = callsOf("M58").size();
  closeReport(key);
  ASSERT_TRUE(waitUntil([&] { return callsOf("M58").size() > worldReads; }));
  EXPECT_EQ(battle(key), nullptr);
  EXPECT_EQ(callsOf("M96"), QList<QStringList>{QStringList{key}});
}

TEST_F(BattleReplayTest, EachShotFollowsItsRoundAndASunkSideExplodes) {
  loadScenario("sea-branches");
  const QString key = QStringLiteral("fight-900001");
  queueBattle(key,
              json::array({{{"actor", "F"}, {"fired", true}, {"damageDone", 0}},
                           {{"actor", "P"}, {"fired", true}, {"damageDone", 12}},
                           {{"actor", "F"}, {"fired", false}, {"damageDone", 30}},
                           {{"actor", "P"}, {"fired", true}, {"damageDone", -3}}}),
              true);
  open();
  std::shared_ptr<FishBoat> fisher = fishBoat();
  std::shared_ptr<PirateBoat> pirate = pirateBoat();
  ASSERT_TRUE(fisher && pirate);
  shotAt((fisher->rect->center() + pirate->rect->center()) / 2);  // both in the camera's sight

  // Round 0, the fisherman misses: 25 to 49 degrees off his aim, ending on a wall.
  m_ticker->advance(50ms);
  auto shots = componentsOf<mapforge::FlyingAttackAngleObject>(*m_screen);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_FALSE(shots[0]->attackFromEnemy());
  const double off = std::remainder(
      (shots[0]->drawAngle() - std::numbers::pi / 2) * 180 / std::numbers::pi - fisher->aimDegrees(), 360.0);
  EXPECT_GE(std::abs(off), 25 - 1e-9);
  EXPECT_LE(std::abs(off), 49 + 1e-9);
  EXPECT_FALSE(battle(key)->canFire);
  frames(3s);
  EXPECT_TRUE(m_sounds.contains(QStringLiteral("cannon_miss.mp3")));
  EXPECT_FALSE(m_sounds.contains(QStringLiteral("cannon_hit.mp3")));

  // Round 1, the pirate hits for 12: the number shows over the fishing boat.
  m_screen->battles().roundStep();
  for (int frame = 0; frame < 60 && fisher->life == 10000; ++frame) frames(50ms);
  EXPECT_DOUBLE_EQ(fisher->life, 10000 - 12);
  frames(50ms);  // the number joins at the next frame
  auto numbers = componentsOf<mapforge::TextDamageComponent>(*m_screen);
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_EQ(numbers[0]->text(), QStringLiteral("12"));
  frames(100ms);
  saveShot(QStringLiteral("battle-replay-damage"));
  frames(3s);
  EXPECT_TRUE(m_sounds.contains(QStringLiteral("cannon_hit.mp3")));
  EXPECT_DOUBLE_EQ(pirate->life, 10000);

  // Rounds 2 (not fired) and 3 (a negative damage) give no shot.
  const qsizetype fired = m_sounds.count(QStringLiteral("cannon_fire.mp3"));
  m_screen->battles().roundStep();
  m_ticker->advance(50ms);
  EXPECT_TRUE(componentsOf<mapforge::FlyingAttackAngleObject>(*m_screen).empty());
  frames(3s);
  roundStep();
  EXPECT_EQ(m_sounds.count(QStringLiteral("cannon_fire.mp3")), fired);
  EXPECT_FALSE(battle(key)->canFire);

  // The last round played: the fisherman sinks with his explosion, the pirate stays.
  m_screen->battles().roundStep();
  EXPECT_TRUE(battle(key)->finalizeBattle);
  frames(50ms);
  EXPECT_TRUE(battle(key)->endBattleF && battle(key)->endBattleP);
  EXPECT_TRUE(fisher->shouldRemove());
  EXPECT_TRUE(fisher->isDead);
  EXPECT_FALSE(pirate->shouldRemove());
  EXPECT_EQ(m_sounds.count(QStringLiteral("sunk_ship.mp3")), 1);
  m_ticker->advance(50ms);
  EXPECT_EQ(componentsOf<mapforge::AnimatedObjectOnce>(*m_screen).size(), 1u);
  frames(400ms);
  saveShot(QStringLiteral("battle-replay-sinking"));
  EXPECT_TRUE(m_reports.isEmpty());
  m_screen->battles().roundStep();
  EXPECT_EQ(m_reports, QStringList{key});
}

TEST_F(BattleReplayTest, APirateSailsThePirateBoatAgainstAFishingBoat) {
  loadScenario("sea-branches-pirate");
  applyLoops(1);
  open();
  std::shared_ptr<FishBoat> fisher = fishBoat();
  std::shared_ptr<PirateBoat> pirate = pirateBoat();
  ASSERT_TRUE(fisher && pirate);
  EXPECT_EQ(pirate->code(), QStringLiteral("player"));
  EXPECT_TRUE(pirate->spritePath().startsWith(QStringLiteral("game/ships/P-")));
  EXPECT_EQ(fisher->code(), QStringLiteral("enemy"));
  EXPECT_FALSE(fisher->spritePath().contains(QStringLiteral("P-")));
  EXPECT_DOUBLE_EQ(std::remainder(pirate->aimDegrees() - fisher->aimDegrees(), 360.0) == 0 ? 0 : 180,
                   std::abs(std::remainder(pirate->aimDegrees() - fisher->aimDegrees(), 360.0)));
}

// Four fights: V23, V24, V25 (no rounds: its report opens at once), V23 again.
TEST_F(BattleReplayTest, BattlesOfTwoBoatsRunTogetherAndABoatsSecondFightWaitsForTheFirstReport) {
  loadScenario("sea-branches");
  ASSERT_EQ(m_fightKeys.size(), 4);
  applyLoops(4);
  EXPECT_EQ(m_reports, QStringList{m_fightKeys[2]});
  open();
  EXPECT_TRUE(battle(m_fightKeys[0])->isBattleActive);
  EXPECT_TRUE(battle(m_fightKeys[1])->isBattleActive);
  EXPECT_FALSE(battle(m_fightKeys[3])->isBattleActive);
  EXPECT_EQ(m_screen->controller().players().size(), 2u);
  ASSERT_TRUE(roundsUntilReport() > 0);
  roundsUntilReport();
  EXPECT_EQ(QSet<QString>(m_reports.begin(), m_reports.end()),
            (QSet<QString>{m_fightKeys[0], m_fightKeys[1], m_fightKeys[2]}));
  m_screen->battles().activationStep();
  EXPECT_FALSE(battle(m_fightKeys[3])->isBattleActive);

  closeReport(m_fightKeys[0]);
  m_screen->battles().activationStep();
  EXPECT_TRUE(battle(m_fightKeys[3])->isBattleActive);
  frames(50ms);
  EXPECT_NE(fishBoat(), nullptr);
}

TEST_F(BattleReplayTest, ABattleOfABoatNotUnderWayOpensItsReportAfterThreeTries) {
  loadScenario("sea-branches");
  queueBattle(QStringLiteral("fight-900002"), json::array({{{"actor", "P"}, {"fired", true}, {"damageDone", 5}}}),
              false, "V1");  // V1 lies at AL
  open();                    // the first try
  m_screen->battles().activationStep();
  EXPECT_TRUE(m_reports.isEmpty());
  EXPECT_EQ(fishBoat(), nullptr);
  m_screen->battles().activationStep();
  EXPECT_EQ(m_reports, QStringList{QStringLiteral("fight-900002")});
  EXPECT_TRUE(battle(QStringLiteral("fight-900002"))->waitForDialog);
  m_screen->battles().activationStep();
  EXPECT_EQ(m_reports.size(), 1);
}

TEST_F(BattleReplayTest, AQuickBattleIsNotReplayed) {
  loadScenario("sea-branches");
  cells().read(sharedPrefsProvider).setQuickBattle(true);
  applyLoops(1);
  EXPECT_EQ(m_reports, QStringList{m_fightKeys.value(0)});
  EXPECT_TRUE(cells().value(fightLogDataProvider).isEmpty());
  open();
  m_screen->battles().activationStep();
  EXPECT_EQ(fishBoat(), nullptr);
  EXPECT_EQ(pirateBoat(), nullptr);
}

TEST_F(BattleReplayTest, LeavingTheSeaMapPausesTheBattleAndTheNextMapGoesOnFromItsRound) {
  loadScenario("sea-branches");
  applyLoops(1);
  const QString key = m_fightKeys.value(0);
  open();
  m_screen->battles().roundStep();
  ASSERT_EQ(battle(key)->currentRound, 1);
  m_screen.reset();
  ASSERT_TRUE(waitUntil([&] { return !battle(key)->isBattleActive; }));
  open();
  EXPECT_TRUE(battle(key)->isBattleActive);
  EXPECT_EQ(battle(key)->currentRound, 1);
  std::shared_ptr<FishBoat> own = fishBoat();
  ASSERT_NE(own, nullptr);
  // A tap on a battle boat brings the camera to it.
  own->onTap();
  frames(1s);
  const mapforge::Camera& camera = m_screen->controller().gameRef->camera();
  EXPECT_NEAR(camera.position.x(), own->rect->center().x(), 1);
  EXPECT_NEAR(camera.position.y(), own->rect->center().y(), 1);
  EXPECT_DOUBLE_EQ(camera.zoom, 1.0);
}
