#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "mapforge/base/interval_tick.h"
#include "mapforge/lighting/lighting.h"
#include "mapforge/objects/animated_object.h"
#include "mapforge/objects/object_collision.h"
#include "spritecore/position.h"

namespace mapforge {

// What a shot is made of; firing (`simpleAttackRange`) fills in the rest.
struct AttackRangeConfig {
  std::shared_ptr<spritecore::Animation> animationDestroy;  // the impact, played once
  std::shared_ptr<spritecore::Animation> animationTop;      // the flight
  std::optional<Collision> collision;
  double damage = 0;
  std::function<void()> destroy;  // called on impact
  int id = 0;
  std::optional<LightingConfig> lightingConfig;
  double radAngleDirection = 0;
};

// A 30 × 30 projectile flying at 120 px/s along its angle. Every 40 ms of
// flight it checks for an obstacle, else for targets of the other side; on a
// hit it damages them, leaves an impact animation and disappears. Leaving the
// map removes it silently.
class FlyingAttackAngleObject : public AnimatedObject, public ObjectCollision, public Lighting {
 public:
  static constexpr double size = 30;
  static constexpr double speed = 120;
  static constexpr int hitCheckInterval = 40;

  FlyingAttackAngleObject(const spritecore::Position& initPosition, AttackRangeConfig config, bool attackFromEnemy,
                          bool withCollisionOnlyVisible);

  // Adds a shot of `shooter` (its rectangle shifted by height along the angle,
  // then 20 to the right) to the game at the next update.
  static void fire(GameComponent& shooter, double height, AttackRangeConfig config, bool attackFromEnemy);

  int priority() const override { return 60; }
  void update(double dt) override;
  void render(QPainter& canvas) override;

  double width() const { return size; }
  double height() const { return size; }
  int id() const { return m_config.id; }
  double damage() const { return m_config.damage; }
  // 0 for the angle 0, else the angle + π/2.
  double drawAngle() const { return m_drawAngle; }
  bool attackFromEnemy() const { return m_attackFromEnemy; }

 private:
  bool insideMap() const;
  bool hitsAttackables();
  void impact();

  AttackRangeConfig m_config;
  bool m_attackFromEnemy;
  bool m_onlyVisible;
  double m_cos;
  double m_sin;
  double m_drawAngle;
  IntervalTick m_hitCheck{hitCheckInterval};
};

}  // namespace mapforge
