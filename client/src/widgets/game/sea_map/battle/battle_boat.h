#pragma once

// The two boats of a battle replayed on the sea map, one for each side of the
// fight log. Every frame a boat reads its battle in the queue: when the
// battle's firing flag is on and the round being played is its side's, it
// fires that round's shot (at its aim, 25 to 49 degrees off for a miss, or not
// at all) and turns the flag off; when every round has been played it sinks
// if the log says its side sank, and then marks its side as finished.

#include <QString>

#include <chrono>

#include "mapforge/base/tap_gesture.h"
#include "mapforge/enemy/rotation_enemy.h"
#include "mapforge/objects/flying_attack_angle_object.h"
#include "mapforge/player/rotation_player.h"
#include "models/codes.h"
#include "spritecore/position.h"

struct BattleData;

struct BattleBoatSpec {
  QString fightKey;
  double height = 0;  // the sprite picture's own size
  double width = 0;
  QString code;  // the role: "player" for the player's own boat, "enemy" for the opponent
  double aimDegrees = 0;
  spritecore::Position initPosition;  // top-left corner on the map
  QString componentId;                // route anchor + "_" + fight key
  QString sprite;                     // "game/ships/..." picture
};

// What both battle boats share, over the engine's rotating player or enemy
// (`Body`). A tap glides the camera to the boat.
template <class Body>
class BattleBoat : public Body, public mapforge::TapGesture {
 public:
  static constexpr std::chrono::milliseconds cameraGlide{800};

  BattleBoat(const BattleBoatSpec& spec, BattleSide side);

  void update(double dt) override;
  // Shows the damage as a white falling number, then takes it off the life.
  void receiveDamage(double damage) override;
  // The boat explodes (a one-shot explosion over it) and leaves the map.
  void die() override;
  void onTap() override;
  // Fires one shot at `radians` with the cannon's sound; its impact sounds a
  // hit, or a miss when `damage` is 0.
  void execAttackRange(double damage, double radians);

  const QString& code() const { return m_spec.code; }
  double aimDegrees() const { return m_spec.aimDegrees; }
  const QString& fightKey() const { return m_spec.fightKey; }
  BattleSide side() const { return m_side; }
  const QString& spritePath() const { return m_spec.sprite; }

 protected:
  // The engine's ranged attack of the player or of the enemy.
  virtual void fire(mapforge::AttackRangeConfig config) = 0;

 private:
  void playRound(const BattleData& battle);
  void finishSide(const BattleData& battle);

  BattleBoatSpec m_spec;
  BattleSide m_side;
};

// The fisherman's boat: a rotating player, so its shots hit the pirate.
class FishBoat final : public BattleBoat<mapforge::RotationPlayer> {
 public:
  explicit FishBoat(const BattleBoatSpec& spec);

 protected:
  void fire(mapforge::AttackRangeConfig config) override;
};

// The pirate's boat: a rotating enemy, so its shots hit the fisherman.
class PirateBoat final : public BattleBoat<mapforge::RotationEnemy> {
 public:
  explicit PirateBoat(const BattleBoatSpec& spec);

 protected:
  void fire(mapforge::AttackRangeConfig config) override;
};
