/*
 * Replays one side of a fight log as a boat on the sea map. Each frame `update` finds the boat's
 * battle in the fight log queue by fight key. While the firing flag is on, the boat of the current
 * round's actor fires that round's shot and clears the flag. Once the battle is finalizing, each
 * boat sinks if the log says its side sank and then sets its side's end flag. Shots leave through
 * the subclass's `fire`, which hands them to the engine's ranged attack.
 */
#include "widgets/game/sea_map/battle/battle_boat.h"

#include <QRandomGenerator>

#include <memory>

#include "mapforge/base/rpg_game.h"
#include "mapforge/enemy/enemy_extensions.h"
#include "mapforge/enemy/rotation_enemy_extensions.h"
#include "mapforge/objects/animated_object_once.h"
#include "mapforge/player/rotation_player_extensions.h"
#include "mapforge/util/camera.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/global_state.h"
#include "notification_audio.h"
#include "spritecore/animation.h"
#include "spritecore/text_config.h"
#include "widgets/game/lake_map/map_resize.h"
#include "widgets/game/sea_map/battle/battle_setup.h"

namespace {

inline constexpr double radiansPerDegree = 0.017453292519943295;
inline constexpr double shotSize = 30;
inline constexpr int shotIds = 9999999;
inline constexpr int missSpread = 25;  // the extra miss angle is drawn from 0 to 24 degrees
inline constexpr double lightRadius = 1.0;
inline constexpr double lightBlur = 1.8;

std::shared_ptr<spritecore::Animation> sheet(const QString& path, int frames, double side) {
  return std::make_shared<spritecore::Animation>(
      spritecore::Animation::sequenced(path, frames, WorldMapFrame::imageFetch(), side, side));
}

void playAlone(const QString& sound) {
  NotificationAudio::instance().stopAudio();
  NotificationAudio::instance().playSound(sound);
}

const BattleData* battleOf(const QString& fightKey) {
  for (const BattleData& battle : globalStateContainer().value(fightLogDataProvider)) {
    if (battle.fightKey() == fightKey) return &battle;
  }
  return nullptr;
}

bool sideFinished(const BattleData& battle, BattleSide side) {
  return side == BattleSide::Fisherman ? battle.endBattleF : battle.endBattleP;
}

const AtEnd* atEndOf(const BattleData& battle, BattleSide side) {
  if (!battle.fightLogEntry) return nullptr;
  const FightLog& log = battle.fightLogEntry->log;
  return side == BattleSide::Fisherman ? &log.fishermanAtEnd : &log.pirateAtEnd;
}

}  // namespace

template <class Body>
BattleBoat<Body>::BattleBoat(const BattleBoatSpec& spec, BattleSide side)
    : Body(std::make_shared<spritecore::Sprite>(spec.sprite, WorldMapFrame::imageFetch()),
           mapforge::Collision(spec.height, spec.width), spec.componentId, spec.height, spec.initPosition, spec.width),
      m_spec(spec),
      m_side(side) {}

template <class Body>
void BattleBoat<Body>::update(double dt) {
  if (const BattleData* battle = battleOf(m_spec.fightKey)) {
    // Firing takes priority over finishing; finishSide runs only while the battle is finalizing
    // and this side's end flag is still off.
    if (battle->canFire) {
      playRound(*battle);
    } else if (battle->finalizeBattle && !sideFinished(*battle, m_side)) {
      finishSide(*battle);
    }
  }
  Body::update(dt);
}

template <class Body>
void BattleBoat<Body>::playRound(const BattleData& battle) {
  if (!battle.fightLogEntry) return;
  const std::vector<Round>& rounds = battle.fightLogEntry->log.rounds;
  // A missing log or an out-of-range round returns before stopFire, leaving the firing flag on, so
  // the check repeats next frame.
  if (battle.currentRound < 0 || battle.currentRound >= static_cast<int>(rounds.size())) return;
  const Round& round = rounds[static_cast<std::size_t>(battle.currentRound)];
  // Only the boat of the round's actor acts and clears the flag; the other boat ignores the round.
  if (battleSideFromString(round.actor) != m_side) return;
  switch (BattleSetup::shotOf(round)) {
    case BattleSetup::Shot::Hit:
      execAttackRange(static_cast<double>(round.damageDone.value_or(0)), m_spec.aimDegrees * radiansPerDegree);
      break;
    case BattleSetup::Shot::Miss: {
      QRandomGenerator* random = QRandomGenerator::system();
      // bounded(25) draws 0 to 24 and bounded(2) a coin toss; both go to missDegrees with the
      // boat's own aim.
      const int offset = static_cast<int>(random->bounded(missSpread));
      const bool heads = random->bounded(2) == 0;
      execAttackRange(0, BattleSetup::missDegrees(m_spec.aimDegrees, offset, heads) * radiansPerDegree);
      break;
    }
    case BattleSetup::Shot::None:
      break;
  }
  // Reached after a hit, a miss or a round without a shot alike, but not after the early returns
  // above.
  globalStateContainer().read(fightLogDataProvider).stopFire(m_spec.fightKey);
}

template <class Body>
void BattleBoat<Body>::finishSide(const BattleData& battle) {
  const AtEnd* end = atEndOf(battle, m_side);
  // A sunk side explodes and leaves before its end flag is set; a side that stayed afloat is only
  // marked finished.
  if (end && end->isSunken.value_or(false)) {
    playAlone(QStringLiteral("sunk_ship.mp3"));
    die();
  }
  FightLogDataNotifier& queue = globalStateContainer().read(fightLogDataProvider);
  if (m_side == BattleSide::Fisherman) {
    queue.setEndBattleF(m_spec.fightKey);
  } else {
    queue.setEndBattleP(m_spec.fightKey);
  }
}

template <class Body>
void BattleBoat<Body>::execAttackRange(double damage, double radians) {
  playAlone(QStringLiteral("cannon_fire.mp3"));
  mapforge::AttackRangeConfig config;
  config.animationDestroy = sheet(QStringLiteral("game/attack/explosion-9-30px.png"), 9, shotSize);
  // Any nonzero angle uses the upward ammo picture; only an angle of exactly 0 uses the rightward
  // one.
  config.animationTop =
      sheet(radians != 0 ? QStringLiteral("game/attack/ammo-up.png") : QStringLiteral("game/attack/ammo-right.png"), 1,
            shotSize);
  config.collision = mapforge::Collision(shotSize, shotSize);
  config.damage = damage;
  // Captures damage by value, so the impact sound follows this shot's own damage: 0 plays the miss
  // sound.
  config.destroy = [damage] {
    playAlone(damage != 0 ? QStringLiteral("cannon_hit.mp3") : QStringLiteral("cannon_miss.mp3"));
  };
  config.id = static_cast<int>(QRandomGenerator::system()->bounded(shotIds));
  config.lightingConfig = mapforge::LightingConfig(lightRadius, lightBlur);
  config.radAngleDirection = radians;
  fire(std::move(config));
}

template <class Body>
void BattleBoat<Body>::receiveDamage(double damage) {
  // The number's size is a third of the boat's width, e.g. 30 for a 90-wide boat.
  mapforge::showDamage(*this, damage, spritecore::TextConfig(m_spec.width / 3, Qt::white));
  Body::receiveDamage(damage);
}

template <class Body>
void BattleBoat<Body>::die() {
  if (this->gameRef && this->rect) {
    this->gameRef->addLater(std::make_shared<mapforge::AnimatedObjectOnce>(
        *this->rect, sheet(QStringLiteral("game/attack/explosion12-50px.png"), 12, 50)));
  }
  this->remove();
  Body::die();
}

template <class Body>
void BattleBoat<Body>::onTap() {
  if (!this->gameRef || !this->rect) return;
  const QPointF centre = this->rect->center();
  // Glides the camera to the boat's centre over cameraGlide (800 ms), passing 1.0 where MapResize
  // passes its zoom.
  this->gameRef->camera().moveToPositionAnimated(spritecore::Position(centre.x(), centre.y()), 1.0, cameraGlide);
}

// The template's members are defined only in this file, so these two bodies are the instantiations
// other files can use.
template class BattleBoat<mapforge::RotationPlayer>;
template class BattleBoat<mapforge::RotationEnemy>;

FishBoat::FishBoat(const BattleBoatSpec& spec) : BattleBoat(spec, BattleSide::Fisherman) {}

void FishBoat::fire(mapforge::AttackRangeConfig config) { mapforge::simpleAttackRange(*this, std::move(config)); }

PirateBoat::PirateBoat(const BattleBoatSpec& spec) : BattleBoat(spec, BattleSide::Pirate) {}

void PirateBoat::fire(mapforge::AttackRangeConfig config) { mapforge::simpleAttackRange(*this, std::move(config)); }
