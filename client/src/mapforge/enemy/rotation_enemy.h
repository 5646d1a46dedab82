#pragma once

#include <optional>

#include "mapforge/enemy/enemy.h"
#include "mapforge/objects/rotating_sprite.h"
#include "spritecore/position.h"

namespace mapforge {

// An enemy drawn as one still sprite (never rotated), with a facing angle and
// an identifier the app finds it by. Its rectangle follows the decoration rule;
// its collision is the one box given.
class RotationEnemy : public Enemy, public RotatingSprite {
 public:
  RotationEnemy(std::shared_ptr<spritecore::Sprite> sprite, std::optional<Collision> collision, QString componentId,
                double height, const spritecore::Position& initPosition, double width);

  void render(QPainter& canvas) override { renderSprite(canvas, rect); }
};

}  // namespace mapforge
