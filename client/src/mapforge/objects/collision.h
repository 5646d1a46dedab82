#pragma once

#include <QPointF>
#include <QRectF>

namespace mapforge {

// One collision box, placed relative to its owner's top-left corner. It keeps
// its own size whatever the owner's size.
class Collision {
 public:
  Collision(double height, double width, QPointF offset = {}) : m_height(height), m_width(width), m_offset(offset) {}

  double height() const { return m_height; }
  double width() const { return m_width; }
  QPointF offset() const { return m_offset; }
  QRectF getRect(const QRectF& owner) const {
    return {owner.left() + m_offset.x(), owner.top() + m_offset.y(), m_width, m_height};
  }

 private:
  double m_height;
  double m_width;
  QPointF m_offset;
};

// Strict overlap on all four sides: rectangles that only touch do not overlap.
inline bool rectsOverlap(const QRectF& a, const QRectF& b) {
  return a.right() > b.left() && b.right() > a.left() && a.bottom() > b.top() && b.bottom() > a.top();
}

}  // namespace mapforge
