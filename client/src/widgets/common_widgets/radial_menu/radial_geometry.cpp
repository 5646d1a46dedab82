#include "widgets/common_widgets/radial_menu/radial_geometry.h"

#include <cmath>

namespace RadialGeometry {

double itemAngle(const Fan& fan, int index, int count) {
  if (count <= 0) return fan.start;
  if (fan.sweep == fullTurn) return fan.start + (fullTurn / count) * index;
  if (count == 1) return fan.start;
  return fan.start + (fan.sweep / (count - 1)) * index;
}

namespace {

// The arc that opens away from the edges the menu stands at: a quarter fan
// out of a corner, a half fan off one edge, else the full ring.
Fan fanAwayFrom(bool left, bool right, bool top, bool bottom) {
  if (left) {
    if (top) return {0, pi / 2, true};
    if (bottom) return {3 * pi / 2, pi / 2, true};
    return {3 * pi / 2, pi, false};
  }
  if (right) {
    if (top) return {pi / 2, pi / 2, true};
    if (bottom) return {pi, pi / 2, true};
    return {pi / 2, pi, false};
  }
  if (top) return {0, pi, false};
  if (bottom) return {pi, pi, false};
  return {3 * pi / 2, fullTurn, false};
}

}  // namespace

Fan inventoryFan(const QRectF& item, const QSizeF& bounds) {
  static constexpr double edge = 30;
  static constexpr double topMargin = 145;
  static constexpr double topEdge = 60;
  static constexpr double middleBottomSlack = 40;
  const double x = item.x();
  const double bottom = item.y() + item.height();
  const bool top = item.y() - topMargin <= topEdge;
  const bool left = x <= edge;
  const bool right = !left && x + item.width() + edge >= bounds.width();
  // Off the side edges a card counts as at the bottom sooner.
  const double slack = left || right ? 0 : middleBottomSlack;
  return fanAwayFrom(left, right, top, bottom >= bounds.height() + slack);
}

Fan fanWithin(QPointF centre, double radius, const QRectF& area) {
  const double reach = radius + itemBox / 2;
  // Room on each side of the centre for the items that go there.
  const double above = centre.y() - area.top();
  const double below = area.bottom() - centre.y();
  const double before = centre.x() - area.left();
  const double after = area.right() - centre.x();
  bool top = above < reach;
  bool bottom = below < reach;
  if (top && bottom) (above >= below ? top : bottom) = false;
  bool left = before < reach;
  bool right = after < reach;
  if (left && right) (before >= after ? left : right) = false;
  return fanAwayFrom(left, right, top, bottom);
}

QPointF gameCentre(const QSizeF& screen) { return {5.0 / 7.0 * screen.width() / 2, screen.height() / 2}; }

namespace {

// How far `box` must move to lie inside `area`, along each axis where it fits.
QPointF shiftInto(const QRectF& box, const QRectF& area) {
  const auto along = [](double low, double high, double from, double to) {
    if (high - low > to - from) return 0.0;
    if (low < from) return from - low;
    if (high > to) return to - high;
    return 0.0;
  };
  return {along(box.left(), box.right(), area.left(), area.right()),
          along(box.top(), box.bottom(), area.top(), area.bottom())};
}

// Moves a facility or boat card's menu inside `area`, as little as needed for an
// item beside the ring's middle and the disc to stand in it, and fans it
// away from the edges a ring would cross.
void keepWithin(Layout& layout, const QRectF& area) {
  const double half = itemBox / 2;
  const QRectF beside(layout.anchor, QSizeF(itemBox, itemBox));
  QPointF shift = shiftInto(beside, area);
  shift += shiftInto(layout.centre.translated(shift), area);
  layout.anchor += shift;
  layout.centre.translate(shift);
  layout.fan = fanWithin(layout.anchor + QPointF(half, half), layout.radius, area);
}

// Moves the inventory's menu, its card's copy with it, as little as needed
// for the arc its items go out along to stand inside `area`.
void moveArcInto(Layout& layout, const QRectF& area) {
  const double half = itemBox / 2;
  const QPointF middle = layout.anchor + QPointF(half, half);
  static constexpr int steps = 64;
  QRectF reach;
  for (int i = 0; i <= steps; ++i) {
    const double angle = layout.fan.start + layout.fan.sweep * i / steps;
    const QPointF out = middle + QPointF(layout.radius * std::cos(angle), layout.radius * std::sin(angle));
    reach |= QRectF(out - QPointF(half, half), QSizeF(itemBox, itemBox));
  }
  const QPointF shift = shiftInto(reach, area);
  layout.anchor += shift;
  layout.centre.translate(shift);
}

}  // namespace

Layout layoutFor(Variant variant, const QRectF& reference, const QSizeF& bounds, const QRectF& area) {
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
      if (area.isValid()) keepWithin(layout, area);
      break;
    case Variant::Vehicle:
      layout.anchor = {x + w / 3.5, y + h - 95};
      layout.radius = 150;
      layout.centre = QRectF(x + w - 200, y + h - 155, 200, 200);
      if (area.isValid()) keepWithin(layout, area);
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
      if (area.isValid()) moveArcInto(layout, area);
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
