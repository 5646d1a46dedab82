#pragma once

#include <QRectF>

#include "spritecore/anchor.h"
#include "spritecore/component.h"
#include "spritecore/position.h"

namespace spritecore {

// A component with a position, a size, an angle and an anchor. The debug flag
// and the effect list of the original engine are never used, so they are left out.
class PositionComponent : public Component {
 public:
  double x = 0;
  double y = 0;
  double angle = 0;
  double width = 0;
  double height = 0;
  Anchor anchor = Anchor::topLeft();

  void setByPosition(const Position& position);
  QRectF toRect() const;
  // Translate by (x, y), rotate by angle, translate by −anchor × size.
  void prepareCanvas(QPainter& canvas) const;
};

}  // namespace spritecore
