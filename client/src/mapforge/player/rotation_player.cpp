/*
 * Builds a rotation player from one sprite: the base gets the sprite, identifier, width and
 * height, then `placeFighter` places the player at its start position with the optional collision.
 */
#include "mapforge/player/rotation_player.h"

namespace mapforge {

RotationPlayer::RotationPlayer(std::shared_ptr<spritecore::Sprite> sprite, std::optional<Collision> collision,
                               QString componentId, double height, const spritecore::Position& initPosition,
                               double width)
    : RotatingSprite(std::move(sprite), std::move(componentId), width, height) {
  placeFighter(*this, *this, initPosition, collision);
}

}  // namespace mapforge
