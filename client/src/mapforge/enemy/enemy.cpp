/*
 * Enemy bookkeeping: it keeps the last frame time, turns damage into death and keeps a table of
 * named interval timers.
 */
#include "mapforge/enemy/enemy.h"

namespace mapforge {

void Enemy::update(double dt) {
  GameComponent::update(dt);
  lastFrameTime = dt;
}

void Enemy::receiveDamage(double damage) {
  if (takeDamage(life, damage)) die();
}

QRectF Enemy::rectAttackable() const { return rect ? getRectCollision(*rect) : QRectF(0, 0, 0, 0); }

bool Enemy::checkPassedInterval(const QString& name, int interval, double dt) {
  const auto it = m_timers.find(name);
  // A timer is reused only when its interval matches. A new name or a changed interval replaces it
  // with a fresh tick and counts as passed.
  if (it != m_timers.end() && it->second.interval() == interval) return it->second.update(dt);
  m_timers.insert_or_assign(name, IntervalTick(interval));
  return true;
}

}  // namespace mapforge
