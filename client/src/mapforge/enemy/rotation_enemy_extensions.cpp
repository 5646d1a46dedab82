/*
 * A ready-made ranged attack for rotating enemies.
 */
#include "mapforge/enemy/rotation_enemy_extensions.h"

#include "mapforge/enemy/rotation_enemy.h"

namespace mapforge {

void simpleAttackRange(RotationEnemy& enemy, AttackRangeConfig config) {
  // The gate is checked before the death test, so its timer keeps advancing even after the enemy
  // dies.
  if (!enemy.checkPassedInterval(QStringLiteral("attackRange"), 10, enemy.lastFrameTime) || enemy.isDead) return;
  FlyingAttackAngleObject::fire(enemy, enemy.height(), std::move(config), true);
}

}  // namespace mapforge
