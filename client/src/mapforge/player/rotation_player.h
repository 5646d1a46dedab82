#pragma once

#include <optional>

#include "mapforge/player/player.h"
#include "mapforge/objects/rotating_sprite.h"
#include "spritecore/position.h"

namespace mapforge {

// An player drawn as one still sprite (never rotated), with a facing angle and
// an identifier the app finds it by. Its rectangle follows the decoration rule;
// its collision is the one box given.
class RotationPlayer : public Player, public RotatingSprite {
 public:
  RotationPlayer(std::shared_ptr<spritecore::Sprite> sprite, std::optional<Collision> collision, QString componentId,
                 double height, const spritecore::Position& initPosition, double width);

  void render(QPainter& canvas) override { renderSprite(canvas, rect); }
};

}  // namespace mapforge
