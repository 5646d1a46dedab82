/*
 * Firing helpers for players. The rotation form does nothing at a facing angle of exactly 0 and
 * otherwise passes its own height on. The shared step does nothing for a dead player.
 */
#include "mapforge/player/rotation_player_extensions.h"

#include "mapforge/player/rotation_player.h"

namespace mapforge {

void simpleAttackRange(RotationPlayer& player, AttackRangeConfig config) {
  if (player.facingAngle == 0.0) return;
  simpleAttackRangeByAngle(player, player.height(), std::move(config));
}

void simpleAttackRangeByAngle(Player& player, double height, AttackRangeConfig config) {
  if (player.isDead) return;
  FlyingAttackAngleObject::fire(player, height, std::move(config), false);
}

}  // namespace mapforge
