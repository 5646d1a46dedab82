#pragma once

#include "spritecore/position.h"

namespace spritecore {

// A relative point of a box, as fractions of its width and height. Only the
// top-left anchor (0, 0) is used.
class Anchor {
 public:
  constexpr Anchor(double dx, double dy) : m_dx(dx), m_dy(dy) {}
  static constexpr Anchor topLeft() { return {0, 0}; }

  double dx() const { return m_dx; }
  double dy() const { return m_dy; }

  // p − (size.x × dx, size.y × dy); a copy of p for the top-left anchor.
  Position translate(const Position& p, const Position& size) const {
    return p - Position(size.x() * m_dx, size.y() * m_dy);
  }

 private:
  double m_dx;
  double m_dy;
};

}  // namespace spritecore
