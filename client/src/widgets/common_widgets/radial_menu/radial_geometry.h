#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <chrono>

// Where the items of a radial menu stand. Angles are radians measured from
// the screen's x axis and growing clockwise (screen y grows downward): 0 is
// right, pi/2 down, pi left, 3pi/2 up. Everything here is plain arithmetic.
namespace RadialGeometry {

inline constexpr double pi = 3.141592653589793;
inline constexpr double fullTurn = 2 * pi;

// One item: a 60 px icon with 10 px of margin on every side.
inline constexpr double iconSize = 60;
inline constexpr double itemMargin = 10;
inline constexpr double itemBox = iconSize + 2 * itemMargin;

// The four menus: facility cards, boat cards, sea-map objects, inventory items.
enum class Variant { Control, Vehicle, Game, Inventory };

// The arc the items take: the first at `start`, the rest over `sweep`.
struct Fan {
  double start = 3 * pi / 2;
  double sweep = fullTurn;
  bool quarter = false;  // the inventory's quarter fans reach further out
};

// The angle of item `index` of `count`. A full ring spreads the items evenly
// (no two on one spot); any other arc puts the first at its start and the
// last at its end. A single item of an arc stands at the start.
double itemAngle(const Fan& fan, int index, int count);

// The inventory's arc, from the item card's box and the size of what holds
// it: a quarter fan in a corner, a half fan along an edge, else a full ring.
Fan inventoryFan(const QRectF& item, const QSizeF& bounds);

// The arc of items that stand `radius` px around `centre` and keeps every
// item's box inside `area`: a full ring where it fits, a half fan opening
// away from the one edge a ring would cross, a quarter fan opening away from
// the corner of two. Where the area is too short (or too narrow) for a ring
// either way, the fan opens to the side with more room.
Fan fanWithin(QPointF centre, double radius, const QRectF& area);

// One opening, resolved: where the items start, how far they go, where the
// centre (the disc, or the inventory's copy of its card) stands.
struct Layout {
  QPointF anchor;  // top-left of every item's box at progress 0
  double radius = 0;
  Fan fan;
  QRectF centre;
  int scrimAlpha = 153;
  std::chrono::milliseconds duration{1200};
};

// `reference` is the tapped card's box in the overlay's coordinates; for
// the sea-map menu its top-left is the centre point (size ignored).
//
// `area`, when given, is the part of the overlay the menu keeps its items
// in. A facility or boat card's menu (its area: what the player sees of the
// card's list) moves inside it, as little as needed, when the card stands partly
// out of view, and becomes a fan near its edges (`fanWithin`). The
// inventory's menu keeps its fan and moves, with its card's copy, as little
// as needed for the fan to stand inside.
Layout layoutFor(Variant variant, const QRectF& reference, const QSizeF& bounds, const QRectF& area = {});

// The sea-map menu's centre point in a screen of `screen` size.
QPointF gameCentre(const QSizeF& screen);

// Where the centre of item `index` of `count` stands at progress `t` (0 at
// the anchor, 1 fully out), and how large its round hit area is there.
QPointF itemCentre(const Layout& layout, int index, int count, double t);
double hitRadius(double t);

}  // namespace RadialGeometry
