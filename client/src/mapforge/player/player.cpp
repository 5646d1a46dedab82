/*
 * A player keeps the last frame time and takes hits through takeDamage, dying when life first
 * drops to 0 or below. Its target rectangle is its first collision box.
 */
#include "mapforge/player/player.h"

namespace mapforge {

void Player::update(double dt) {
  lastFrameTime = dt;
  GameComponent::update(dt);
}

void Player::receiveDamage(double damage) {
  if (takeDamage(life, damage)) die();
}

QRectF Player::rectAttackable() const { return rect ? getRectCollision(*rect) : QRectF(0, 0, 0, 0); }

}  // namespace mapforge
