/*
 * A projectile. fire builds one from a shooter and queues it. The constructor sets the flight
 * animation, a 30 × 30 rectangle, at most one collision box and the lighting, and precomputes the
 * direction's cosine, sine and draw angle. Each update moves the shot, removes it once it leaves
 * the map, and at the hit-check interval tests obstacles, then targets. A hit calls impact, which
 * queues the impact animation, removes the shot and runs the config's callback. render rotates the
 * canvas about the shot's centre before drawing.
 */
#include "mapforge/objects/flying_attack_angle_object.h"

#include <QPainter>

#include <cmath>
#include <numbers>

#include "mapforge/base/rpg_game.h"
#include "mapforge/map/map_world.h"
#include "mapforge/objects/animated_object_once.h"
#include "mapforge/objects/attackable.h"

namespace mapforge {

FlyingAttackAngleObject::FlyingAttackAngleObject(const spritecore::Position& initPosition, AttackRangeConfig config,
                                                 bool attackFromEnemy, bool withCollisionOnlyVisible)
    : m_config(std::move(config)),
      m_attackFromEnemy(attackFromEnemy),
      m_onlyVisible(withCollisionOnlyVisible),
      m_cos(std::cos(m_config.radAngleDirection)),
      m_sin(std::sin(m_config.radAngleDirection)),
      m_drawAngle(m_config.radAngleDirection == 0 ? 0.0 : m_config.radAngleDirection + std::numbers::pi / 2) {
  animation = m_config.animationTop;
  rect = QRectF(initPosition.x(), initPosition.y(), size, size);
  if (m_config.collision) collisions = std::vector<Collision>{*m_config.collision};
  lightingConfig = m_config.lightingConfig;
}

void FlyingAttackAngleObject::fire(GameComponent& shooter, double height, AttackRangeConfig config,
                                   bool attackFromEnemy) {
  // A shooter without a game or a rectangle fires nothing.
  if (!shooter.gameRef || !shooter.rect) return;
  const double angle = config.radAngleDirection;
  // Example: angle 0 and height 40 move the rectangle 40 to the right; the +20 below makes the
  // shot start 60 right of the shooter's left edge.
  const QRectF shifted = shooter.rect->translated(height * std::cos(angle), height * std::sin(angle));
  shooter.gameRef->addLater(std::make_shared<FlyingAttackAngleObject>(
      spritecore::Position(shifted.left() + 20, shifted.top()), std::move(config), attackFromEnemy, !attackFromEnemy));
}

void FlyingAttackAngleObject::update(double dt) {
  AnimatedObject::update(dt);
  // rect is always set by the constructor. Example: angle 0 and dt = 0.016 move the shot 1.92 px
  // to the right.
  rect->translate(speed * dt * m_cos, speed * dt * m_sin);
  // The whole rectangle must lie within the map. Without a game, a map or a map size, the shot
  // counts as inside.
  if (!insideMap()) {
    remove();
    return;
  }
  // Hit tests run only when the interval tick allows. An obstacle hit wins, and then no target is
  // damaged.
  if (shouldRemove() || !m_hitCheck.update(dt)) return;
  bool hit = isCollisionOf(*this, m_onlyVisible);
  if (!hit) hit = hitsAttackables();
  if (hit) impact();
}

bool FlyingAttackAngleObject::insideMap() const {
  if (!gameRef || !gameRef->map() || !gameRef->map()->mapSize()) return true;
  const QSizeF map = *gameRef->map()->mapSize();
  return rect->left() >= 0 && rect->right() <= map.width() && rect->top() >= 0 && rect->bottom() <= map.height();
}

bool FlyingAttackAngleObject::hitsAttackables() {
  if (!gameRef) return false;
  // Enemy shots hit targets that receive from ENEMY or ALL; player shots hit those that receive
  // from PLAYER or ALL.
  const ReceivesAttackFromEnum side =
      m_attackFromEnemy ? ReceivesAttackFromEnum::ENEMY : ReceivesAttackFromEnum::PLAYER;
  bool hit = false;
  // Every matching, overlapping target takes damage, not only the first.
  for (const auto& component : gameRef->attackables()) {
    auto* target = dynamic_cast<Attackable*>(component.get());
    if (!target || (target->receivesAttackFrom != side && target->receivesAttackFrom != ReceivesAttackFromEnum::ALL)) {
      continue;
    }
    if (!rectsOverlap(target->rectAttackable(), *rect)) continue;
    target->receiveDamage(m_config.damage);
    hit = true;
  }
  return hit;
}

void FlyingAttackAngleObject::impact() {
  // The impact animation is placed 15 px further along the flight direction.
  const QRectF at = rect->translated(15 * m_cos, 15 * m_sin);
  if (gameRef && m_config.animationDestroy) {
    gameRef->addLater(std::make_shared<AnimatedObjectOnce>(at, m_config.animationDestroy, m_config.lightingConfig));
  }
  // The shot is removed before the destroy callback runs.
  remove();
  if (m_config.destroy) m_config.destroy();
}

void FlyingAttackAngleObject::render(QPainter& canvas) {
  if (!rect) return;
  canvas.save();
  const QPointF centre = rect->center();
  canvas.translate(centre);
  // QPainter::rotate takes degrees, so the radian angle is converted.
  canvas.rotate(m_drawAngle * 180.0 / std::numbers::pi);
  canvas.translate(-centre);
  AnimatedObject::render(canvas);
  canvas.restore();
}

}  // namespace mapforge
