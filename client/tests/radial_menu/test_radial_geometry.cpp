// Where the radial menus put their items: the ring, the inventory's fans and
// the anchors of the four menus.
#include <gtest/gtest.h>

#include <cmath>

#include "widgets/common_widgets/radial_menu/radial_geometry.h"

namespace {

using namespace RadialGeometry;

// The direction of item `index` as a compass word, from its offset at t = 1.
std::string directionOf(const Layout& layout, int index, int count) {
  const QPointF start = itemCentre(layout, index, count, 0);
  const QPointF delta = itemCentre(layout, index, count, 1) - start;
  if (std::abs(delta.x()) < 1e-6 && delta.y() < 0) return "up";
  if (std::abs(delta.x()) < 1e-6 && delta.y() > 0) return "down";
  if (std::abs(delta.y()) < 1e-6 && delta.x() > 0) return "right";
  if (std::abs(delta.y()) < 1e-6 && delta.x() < 0) return "left";
  return "other";
}

TEST(RadialGeometry, FourItemsInARingStandUpRightDownLeft) {
  const Layout layout = layoutFor(Variant::Control, QRectF(100, 100, 250, 200), QSizeF(1100, 650));
  const std::vector<std::string> expected{"up", "right", "down", "left"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(directionOf(layout, i, 4), expected[static_cast<size_t>(i)]) << i;
  // Fully out, each stands the variant's radius from where it started.
  const QPointF delta = itemCentre(layout, 1, 4, 1) - itemCentre(layout, 1, 4, 0);
  EXPECT_DOUBLE_EQ(delta.x(), 120);
}

TEST(RadialGeometry, AnchorsRadiiAndCentresOfTheFourMenus) {
  const QRectF card(100, 50, 310, 200);
  const Layout control = layoutFor(Variant::Control, card, {});
  EXPECT_EQ(control.anchor, QPointF(100 + 310 / 3.1, 50 + 200 - 85));
  EXPECT_EQ(control.centre, QRectF(100 + 310 / 5.5, 50 + 200 - 120, 150, 150));
  EXPECT_EQ(control.scrimAlpha, 153);
  EXPECT_EQ(control.duration.count(), 1200);

  const Layout vehicle = layoutFor(Variant::Vehicle, card, {});
  EXPECT_EQ(vehicle.anchor, QPointF(100 + 310 / 3.5, 50 + 200 - 95));
  EXPECT_EQ(vehicle.radius, 150);
  EXPECT_EQ(vehicle.centre, QRectF(100 + 310 - 200, 50 + 200 - 155, 200, 200));

  const QPointF centre = gameCentre(QSizeF(1400, 700));
  EXPECT_DOUBLE_EQ(centre.x(), 5.0 / 7.0 * 700);
  EXPECT_DOUBLE_EQ(centre.y(), 350);
  const Layout game = layoutFor(Variant::Game, QRectF(centre, QSizeF()), {});
  EXPECT_EQ(game.anchor, centre + QPointF(-40, 40));
  EXPECT_EQ(game.radius, 130);
  EXPECT_EQ(game.centre, QRectF(centre.x() - 75, centre.y(), 150, 150));
  EXPECT_EQ(game.scrimAlpha, 0);
  EXPECT_EQ(game.duration.count(), 500);
}

struct FanCase {
  const char* name;
  QRectF item;
  double start;
  double sweep;
  bool quarter;
};

class InventoryFans : public ::testing::TestWithParam<FanCase> {};

TEST_P(InventoryFans, FollowTheEdgesTheItemStandsAt) {
  const FanCase& c = GetParam();
  const QSizeF bounds(1000, 600);
  const Fan fan = inventoryFan(c.item, bounds);
  EXPECT_DOUBLE_EQ(fan.start, c.start);
  EXPECT_DOUBLE_EQ(fan.sweep, c.sweep);
  EXPECT_EQ(fan.quarter, c.quarter);
  const Layout layout = layoutFor(Variant::Inventory, c.item, bounds);
  EXPECT_DOUBLE_EQ(layout.radius, c.item.width() / 2 + (c.quarter ? 80 : 40));
  EXPECT_EQ(layout.centre, c.item);
}

// Items 100 x 100 in a 1000 x 600 area; top when y - 145 <= 60; bottom at
// y + h >= 600 on the edges, >= 640 in the middle.
INSTANTIATE_TEST_SUITE_P(
    NineCells, InventoryFans,
    ::testing::Values(FanCase{"LeftTop", {20, 180, 100, 100}, 0, pi / 2, true},
                      FanCase{"LeftBottom", {30, 500, 100, 100}, 3 * pi / 2, pi / 2, true},
                      FanCase{"LeftMiddle", {0, 300, 100, 100}, 3 * pi / 2, pi, false},
                      FanCase{"RightTop", {880, 100, 100, 100}, pi / 2, pi / 2, true},
                      FanCase{"RightBottom", {870, 520, 100, 100}, pi, pi / 2, true},
                      FanCase{"RightMiddle", {900, 300, 100, 100}, pi / 2, pi, false},
                      FanCase{"MiddleTop", {400, 205, 100, 100}, 0, pi, false},
                      FanCase{"MiddleBottom", {400, 540, 100, 100}, pi, pi, false},
                      FanCase{"MiddleBetweenHAndHPlus40", {400, 520, 100, 100}, 3 * pi / 2, fullTurn, false},
                      FanCase{"LeftBetweenHAndHPlus40", {10, 520, 100, 100}, 3 * pi / 2, pi / 2, true},
                      FanCase{"Middle", {400, 300, 100, 100}, 3 * pi / 2, fullTurn, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RadialGeometry, AHalfFanOfThreeAtTheLeftEdgeStandsUpRightDown) {
  const Layout layout = layoutFor(Variant::Inventory, QRectF(10, 300, 100, 100), QSizeF(1000, 600));
  EXPECT_EQ(directionOf(layout, 0, 3), "up");
  EXPECT_EQ(directionOf(layout, 1, 3), "right");
  EXPECT_EQ(directionOf(layout, 2, 3), "down");
}

TEST(RadialGeometry, ASingleFanItemStandsAtTheStartAndARingOfNoneIsFine) {
  const Fan half{pi, pi, false};
  EXPECT_DOUBLE_EQ(itemAngle(half, 0, 1), pi);
  EXPECT_DOUBLE_EQ(itemAngle(Fan{}, 0, 0), 3 * pi / 2);
  EXPECT_DOUBLE_EQ(itemAngle(Fan{}, 2, 3), 3 * pi / 2 + fullTurn * 2 / 3);
}

TEST(RadialGeometry, ItemsGrowFromNothing) {
  EXPECT_DOUBLE_EQ(hitRadius(0), 0);
  EXPECT_DOUBLE_EQ(hitRadius(1), 40);
  const Layout layout = layoutFor(Variant::Control, QRectF(0, 0, 310, 200), {});
  EXPECT_EQ(itemCentre(layout, 0, 5, 0), layout.anchor + QPointF(40, 40));
}

}  // namespace
