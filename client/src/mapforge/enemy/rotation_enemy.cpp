/*
 * Builds a rotating enemy sprite and places it on the map with its collision.
 */
#include "mapforge/enemy/rotation_enemy.h"

namespace mapforge {

RotationEnemy::RotationEnemy(std::shared_ptr<spritecore::Sprite> sprite, std::optional<Collision> collision,
                             QString componentId, double height, const spritecore::Position& initPosition, double width)
    : RotatingSprite(std::move(sprite), std::move(componentId), width, height) {
  placeFighter(*this, *this, initPosition, collision);
}

}  // namespace mapforge
