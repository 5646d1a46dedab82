/*
 * Places a component: both the rectangle and the canvas shift by anchor × size from (x, y).
 */
#include "spritecore/position_component.h"

#include <QPainter>

#include <numbers>

namespace spritecore {

void PositionComponent::setByPosition(const Position& position) {
  x = position.x();
  y = position.y();
}

// With anchor (0.5, 0.5), x = 10 and width = 4, the left edge is 8.
QRectF PositionComponent::toRect() const { return {x - anchor.dx() * width, y - anchor.dy() * height, width, height}; }

void PositionComponent::prepareCanvas(QPainter& canvas) const {
  canvas.translate(x, y);
  // The angle is in radians; QPainter rotates by degrees.
  canvas.rotate(angle * 180.0 / std::numbers::pi);
  canvas.translate(-anchor.dx() * width, -anchor.dy() * height);
}

}  // namespace spritecore
