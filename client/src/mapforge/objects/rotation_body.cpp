/*
 * Shared drawing and placement for rotating enemies and players. The sprite is drawn unrotated
 * whatever the facing angle, and the rectangle follows the decoration rule.
 */
#include "mapforge/objects/rotation_body.h"

#include "mapforge/decoration/game_decoration.h"

namespace mapforge {

void RotatingSprite::renderSprite(QPainter& canvas, const std::optional<QRectF>& rect) {
  if (m_sprite && m_sprite->loaded() && rect) {
    m_sprite->renderRect(canvas, *rect);
  } else if (!facingAngle) {
    facingAngle = 0.0;
  }
}

void RotatingSprite::placeFighter(GameComponent& self, ObjectCollision& boxes, const spritecore::Position& position,
                                  const std::optional<Collision>& collision) const {
  self.rect = GameDecoration::generateRectWithBleedingPixel(position, m_width, m_height);
  // Without a collision box, the existing collisions are kept unchanged.
  if (collision) boxes.collisions = std::vector<Collision>{*collision};
}

}  // namespace mapforge
