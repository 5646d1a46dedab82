#include "widgets/common_widgets/radial_menu/radial_geometry.h"

#include <cmath>

namespace RadialGeometry {

double itemAngle(const Fan& fan, int index, int count) {
  if (count <= 0) return fan.start;
  if (fan.sweep == fullTurn) return fan.start + (fullTurn / count) * index;
  if (count == 1) return fan.start;
  return fan.start + (fan.sweep / (count - 1)) * index;
}

Fan inventoryFan(const QRectF& item, const QSizeF& bounds) {
  static constexpr double edge = 30;
  static constexpr double topMargin = 145;
  static constexpr double topEdge = 60;
  static constexpr double middleBottomSlack = 40;
  const double x = item.x();
  const double y = item.y();
  const double bottom = item.y() + item.height();
  const bool top = y - topMargin <= topEdge;
  const bool left = x <= edge;
  const bool right = !left && x + item.width() + edge >= bounds.width();
  if (left || right) {
    const bool atBottom = bottom >= bounds.height();
    if (left) {
      if (top) return {0, pi / 2, true};
      if (atBottom) return {3 * pi / 2, pi / 2, true};
      return {3 * pi / 2, pi, false};
    }
    if (top) return {pi / 2, pi / 2, true};
    if (atBottom) return {pi, pi / 2, true};
    return {pi / 2, pi, false};
  }
  if (top) return {0, pi, false};
  if (bottom >= bounds.height() + middleBottomSlack) return {pi, pi, false};
  return {3 * pi / 2, fullTurn, false};
}

QPointF gameCentre(const QSizeF& screen) { return {5.0 / 7.0 * screen.width() / 2, screen.height() / 2}; }

Layout layoutFor(Variant variant, const QRectF& reference, const QSizeF& bounds) {
  const double x = reference.x();
  const double y = reference.y();
  const double w = reference.width();
  const double h = reference.height();
  Layout layout;
  switch (variant) {
    case Variant::Control:
      layout.anchor = {x + w / 3.1, y + h - 85};
      layout.radius = 120;
      layout.centre = QRectF(x + w / 5.5, y + h - 120, 150, 150);
      break;
    case Variant::Vehicle:
      layout.anchor = {x + w / 3.5, y + h - 95};
      layout.radius = 150;
      layout.centre = QRectF(x + w - 200, y + h - 155, 200, 200);
      break;
    case Variant::Game:
      layout.anchor = {x - 40, y + 40};
      layout.radius = 130;
      layout.centre = QRectF(x - 75, y, 150, 150);
      layout.scrimAlpha = 0;
      layout.duration = std::chrono::milliseconds(500);
      break;
    case Variant::Inventory:
      layout.fan = inventoryFan(reference, bounds);
      layout.anchor = {x + w / 3.8, y + h - 85};
      layout.radius = layout.fan.quarter ? w / 2 + 80 : w / 2 + 40;
      layout.centre = reference;
      break;
  }
  return layout;
}

QPointF itemCentre(const Layout& layout, int index, int count, double t) {
  const double angle = itemAngle(layout.fan, index, count);
  const double distance = t * layout.radius;
  return layout.anchor + QPointF(itemBox / 2 + distance * std::cos(angle), itemBox / 2 + distance * std::sin(angle));
}

double hitRadius(double t) { return t * itemBox / 2; }

}  // namespace RadialGeometry
