// Where the radial menus put their items, checked by what the player sees:
// the items come out of the centre, stand apart once out, go round
// clockwise from the top, and the inventory's fans open away from the edges
// of the list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "widgets/common_widgets/radial_menu/radial_geometry.h"

namespace {

using namespace RadialGeometry;

// The direction from `from` to `to` as a compass word (screen y grows downward).
std::string compass(QPointF from, QPointF to) {
  const QPointF d = to - from;
  const double length = std::hypot(d.x(), d.y());
  if (length < 1e-6) return "none";
  const double x = d.x() / length;
  const double y = d.y() / length;
  if (y < -0.99) return "up";
  if (y > 0.99) return "down";
  if (x > 0.99) return "right";
  if (x < -0.99) return "left";
  return "other";
}

// Where item `index` of `count` stands fully out, seen from where it started.
std::string directionOf(const Layout& layout, int index, int count) {
  return compass(itemCentre(layout, index, count, 0), itemCentre(layout, index, count, 1));
}

// The clockwise turn from the item's start to where it stands, in radians,
// counted from straight up (0) through right, down and left.
double clockFromTop(const Layout& layout, int index, int count) {
  const QPointF d = itemCentre(layout, index, count, 1) - itemCentre(layout, index, count, 0);
  double turn = std::atan2(d.x(), -d.y());
  if (turn < -1e-9) turn += fullTurn;
  return turn;
}

bool insideCircle(QPointF point, const QRectF& box) {
  const QPointF d = point - box.center();
  return std::hypot(d.x(), d.y()) <= box.width() / 2;
}

// Fully out, no two items' hit areas meet.
void expectApart(const Layout& layout, int count, const std::string& what) {
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      const QPointF d = itemCentre(layout, i, count, 1) - itemCentre(layout, j, count, 1);
      EXPECT_GE(std::hypot(d.x(), d.y()), 2 * hitRadius(1) - 1e-9) << what << ": items " << i << " and " << j;
    }
  }
}

struct RingCase {
  const char* name;
  Variant variant;
  QRectF reference;  // the tapped card, or the map's centre point
  int mostItems;     // the longest menu of the variant
};
void PrintTo(const RingCase& c, std::ostream* out) { *out << c.name; }

class RingMenus : public ::testing::TestWithParam<RingCase> {
 protected:
  Layout layout() const {
    const RingCase& c = GetParam();
    const QRectF reference = c.variant == Variant::Game ? QRectF(gameCentre(QSizeF(1100, 650)), QSizeF()) : c.reference;
    return layoutFor(c.variant, reference, QSizeF(1100, 650));
  }
};

TEST_P(RingMenus, ItemsComeOutOfTheDiscAndStandApartOnceOut) {
  const Layout ring = layout();
  for (int count = 1; count <= GetParam().mostItems; ++count) {
    for (int i = 0; i < count; ++i)
      EXPECT_TRUE(insideCircle(itemCentre(ring, i, count, 0), ring.centre)) << count << " items, item " << i;
    expectApart(ring, count, std::to_string(count) + " items");
  }
}

TEST_P(RingMenus, GoRoundClockwiseFromTheTopEvenlySpread) {
  const Layout ring = layout();
  for (int count = 1; count <= GetParam().mostItems; ++count) {
    EXPECT_EQ(directionOf(ring, 0, count), "up") << count;
    for (int i = 0; i < count; ++i) {
      EXPECT_NEAR(clockFromTop(ring, i, count), fullTurn * i / count, 1e-9) << count << " items, item " << i;
    }
  }
  EXPECT_EQ(directionOf(ring, 1, 4), "right");
  EXPECT_EQ(directionOf(ring, 2, 4), "down");
  EXPECT_EQ(directionOf(ring, 3, 4), "left");
}

TEST_P(RingMenus, AtTheStartNothingCanBeHitAndEveryItemStandsOnOneSpot) {
  const Layout ring = layout();
  EXPECT_EQ(hitRadius(0), 0);
  for (int i = 1; i < 5; ++i) EXPECT_EQ(itemCentre(ring, i, 5, 0), itemCentre(ring, 0, 5, 0));
  EXPECT_DOUBLE_EQ(hitRadius(1), itemBox / 2) << "fully out, the whole item answers";
}

INSTANTIATE_TEST_SUITE_P(Variants, RingMenus,
                         ::testing::Values(RingCase{"FacilityCard", Variant::Control, {100, 50, 310, 200}, 6},
                                           RingCase{"NarrowFacilityCard", Variant::Control, {0, 0, 250, 180}, 6},
                                           RingCase{"BoatCard", Variant::Vehicle, {100, 50, 310, 200}, 8},
                                           RingCase{"NarrowBoatCard", Variant::Vehicle, {0, 0, 250, 180}, 8},
                                           RingCase{"SeaMap", Variant::Game, {}, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RadialGeometry, TheSeaMapMenuOpensMidHeightLeftOfTheMiddleWithoutADarkenedScreenAndFaster) {
  for (const QSizeF screen : {QSizeF(1100, 650), QSizeF(1920, 1080)}) {
    const QPointF centre = gameCentre(screen);
    EXPECT_DOUBLE_EQ(centre.y(), screen.height() / 2);
    EXPECT_GT(centre.x(), 0);
    EXPECT_LT(centre.x(), screen.width() / 2);
  }
  EXPECT_EQ(gameCentre(QSizeF(2200, 1300)), 2 * gameCentre(QSizeF(1100, 650)));
  const Layout map = layoutFor(Variant::Game, QRectF(gameCentre(QSizeF(1100, 650)), QSizeF()), {});
  const Layout card = layoutFor(Variant::Control, QRectF(100, 50, 310, 200), {});
  EXPECT_EQ(map.scrimAlpha, 0);
  EXPECT_GT(card.scrimAlpha, 0);
  EXPECT_LT(map.duration, card.duration);
}

// A card near the edges of where its menu opens.
struct FanCase {
  const char* name;
  QPointF topLeft;
  std::vector<std::string> edges;  // the edges the card touches
  const char* first;
  const char* middle;  // of three items
  const char* last;
};
void PrintTo(const FanCase& c, std::ostream* out) { *out << c.name; }

// Where three items of `fan` go, in menu order.
void expectThreeInOrder(const Layout& fan, const FanCase& c) {
  EXPECT_EQ(directionOf(fan, 0, 3), c.first);
  EXPECT_EQ(directionOf(fan, 1, 3), c.middle);
  EXPECT_EQ(directionOf(fan, 2, 3), c.last);
}

// Fully out, the item went away from each of `edges` or along it.
void expectAwayFrom(const std::vector<std::string>& edges, QPointF start, QPointF out, const std::string& what) {
  for (const std::string& edge : edges) {
    // How far the item went away from that edge (below zero: towards it).
    const double away = edge == "left"    ? out.x() - start.x()
                        : edge == "right" ? start.x() - out.x()
                        : edge == "top"   ? out.y() - start.y()
                                          : start.y() - out.y();
    EXPECT_GE(away, -1e-6) << edge << " edge, " << what;
  }
}

// An inventory card of 100 x 100 in a list of 1000 x 600, near its edges.
class InventoryFans : public ::testing::TestWithParam<FanCase> {
 protected:
  static constexpr QSizeF bounds{1000, 600};
  Layout layout() const { return layoutFor(Variant::Inventory, QRectF(GetParam().topLeft, QSizeF(100, 100)), bounds); }
};

TEST_P(InventoryFans, OpenAwayFromTheEdgesInOrderAndComeOutOfTheCard) {
  const FanCase& c = GetParam();
  const Layout fan = layout();
  expectThreeInOrder(fan, c);
  const QRectF card(c.topLeft, QSizeF(100, 100));
  EXPECT_EQ(fan.centre, card) << "the card's copy stands where the card is";
  for (int count = 1; count <= 3; ++count) {
    for (int i = 0; i < count; ++i) {
      const QPointF start = itemCentre(fan, i, count, 0);
      const QPointF out = itemCentre(fan, i, count, 1);
      EXPECT_TRUE(card.contains(start)) << count << " items, item " << i;
      expectAwayFrom(c.edges, start, out, std::to_string(count) + " items, item " + std::to_string(i));
    }
    expectApart(fan, count, std::to_string(count) + " items");
  }
}

TEST_P(InventoryFans, ASingleItemStandsWhereTheFanBegins) { EXPECT_EQ(directionOf(layout(), 0, 1), GetParam().first); }

// The list's top rows sit 145 px under its top; a card in the middle column
// counts as at the bottom only once it reaches 40 px past the list's end.
INSTANTIATE_TEST_SUITE_P(
    NineCells, InventoryFans,
    ::testing::Values(FanCase{"LeftTop", {20, 180}, {"left", "top"}, "right", "other", "down"},
                      FanCase{"LeftBottom", {30, 500}, {"left", "bottom"}, "up", "other", "right"},
                      FanCase{"LeftMiddle", {0, 300}, {"left"}, "up", "right", "down"},
                      FanCase{"RightTop", {880, 100}, {"right", "top"}, "down", "other", "left"},
                      FanCase{"RightBottom", {870, 520}, {"right", "bottom"}, "left", "other", "up"},
                      FanCase{"RightMiddle", {900, 300}, {"right"}, "down", "left", "up"},
                      FanCase{"MiddleTop", {400, 205}, {"top"}, "right", "down", "left"},
                      FanCase{"MiddleBottom", {400, 540}, {"bottom"}, "left", "up", "right"},
                      FanCase{"MiddleNearTheBottom", {400, 520}, {}, "up", "other", "other"},
                      FanCase{"LeftNearTheBottom", {10, 520}, {"left", "bottom"}, "up", "other", "right"},
                      FanCase{"Middle", {400, 300}, {}, "up", "other", "other"}),
    [](const auto& info) { return std::string(info.param.name); });

// A facility card of 250 x 130 whose list shows from 100 to 550 in a window
// 1100 wide: the menu keeps its items there, a fan away from the edges it
// meets, moved inside when the card stands partly out of view.
class FacilityFans : public ::testing::TestWithParam<FanCase> {
 protected:
  static constexpr QRectF area{0, 100, 1100, 450};
  Layout layout() const {
    return layoutFor(Variant::Control, QRectF(GetParam().topLeft, QSizeF(250, 130)), QSizeF(1100, 650), area);
  }
};

TEST_P(FacilityFans, OpenAwayFromTheEdgesAndKeepEveryItemInside) {
  const FanCase& c = GetParam();
  const Layout fan = layout();
  expectThreeInOrder(fan, c);
  const double half = itemBox / 2;
  for (int count = 1; count <= 5; ++count) {
    for (int i = 0; i < count; ++i) {
      const QPointF start = itemCentre(fan, i, count, 0);
      const QPointF out = itemCentre(fan, i, count, 1);
      const std::string what = std::to_string(count) + " items, item " + std::to_string(i);
      EXPECT_TRUE(area.contains(QRectF(out - QPointF(half, half), QSizeF(itemBox, itemBox)))) << what;
      EXPECT_TRUE(insideCircle(start, fan.centre)) << what << " comes out of the disc";
      expectAwayFrom(c.edges, start, out, what);
    }
    if (!fan.fan.quarter || count <= 3) expectApart(fan, count, std::to_string(count) + " items");
  }
}

INSTANTIATE_TEST_SUITE_P(InTheListsView, FacilityFans,
                         ::testing::Values(FanCase{"Middle", {400, 240}, {}, "up", "other", "other"},
                                           FanCase{"Bottom", {400, 420}, {"bottom"}, "left", "up", "right"},
                                           FanCase{"Top", {400, 100}, {"top"}, "right", "down", "left"},
                                           FanCase{"PartlyBelow", {400, 500}, {"bottom"}, "left", "up", "right"},
                                           FanCase{"PartlyAbove", {400, 20}, {"top"}, "right", "down", "left"},
                                           FanCase{"WindowsLeftEdge", {0, 240}, {"left"}, "up", "right", "down"},
                                           FanCase{"WindowsRightEdge", {850, 240}, {"right"}, "down", "left", "up"},
                                           FanCase{"LeftBottom", {0, 420}, {"left", "bottom"}, "up", "other", "right"},
                                           FanCase{"RightTop", {850, 100}, {"right", "top"}, "down", "other", "left"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RadialGeometry, AFacilityMenuMovedIntoViewKeepsItsDiscOnTheRing) {
  const QRectF area(0, 100, 1100, 450);
  const Layout moved = layoutFor(Variant::Control, QRectF(400, 500, 250, 130), QSizeF(1100, 650), area);
  const Layout seen = layoutFor(Variant::Control, QRectF(400, 300, 250, 130), QSizeF(1100, 650), {});
  EXPECT_LT(moved.centre.bottom(), 500 + 130 + 30) << "moved up into view";
  EXPECT_EQ(moved.centre.center() - moved.anchor, seen.centre.center() - seen.anchor) << "the same ring round the disc";
  EXPECT_EQ(moved.radius, seen.radius);
}

// A boat card of 260 x 200 in the boat grid's view (from 100 to 550 in a
// window 1100 wide): its wider ring stays inside too, at the grid's top and
// bottom, partly scrolled out and at the window's sides, for the longest menu.
class BoatFans : public ::testing::TestWithParam<QPointF> {};

TEST_P(BoatFans, KeepEveryItemInsideWhatThePlayerSees) {
  const QRectF area(0, 100, 1100, 450);
  const Layout fan = layoutFor(Variant::Vehicle, QRectF(GetParam(), QSizeF(260, 200)), QSizeF(1100, 650), area);
  const double half = itemBox / 2;
  for (int count = 1; count <= 8; ++count) {
    for (int i = 0; i < count; ++i) {
      const QPointF out = itemCentre(fan, i, count, 1);
      EXPECT_TRUE(area.contains(QRectF(out - QPointF(half, half), QSizeF(itemBox, itemBox))))
          << count << " items, item " << i << " at " << out.x() << "," << out.y();
      EXPECT_TRUE(insideCircle(itemCentre(fan, i, count, 0), fan.centre)) << count << " items, item " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(InTheGridsView, BoatFans,
                         ::testing::Values(QPointF(400, 100), QPointF(400, 350), QPointF(400, 480), QPointF(400, 20),
                                           QPointF(0, 250), QPointF(840, 250), QPointF(840, 350)),
                         [](const auto& info) {
                           return "At" + std::to_string(int(info.param.x())) + "x" + std::to_string(int(info.param.y()));
                         });

TEST(RadialGeometry, AFullInventoryRingTakesSixItemsApart) {
  const Layout ring = layoutFor(Variant::Inventory, QRectF(400, 300, 100, 100), QSizeF(1000, 600));
  expectApart(ring, 6, "six items");
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(clockFromTop(ring, i, 6), fullTurn * i / 6, 1e-9) << i;
}

TEST(RadialGeometry, AMenuWithoutItemsIsFine) {
  const Layout ring = layoutFor(Variant::Control, QRectF(0, 0, 310, 200), {});
  EXPECT_TRUE(std::isfinite(itemAngle(ring.fan, 0, 0)));
  EXPECT_TRUE(std::isfinite(itemCentre(ring, 0, 0, 1).x()));
}

}  // namespace
