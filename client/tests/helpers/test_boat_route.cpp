// Boat positions along the seven sea routes, both ways.
#include <gtest/gtest.h>

#include "helper/boat_route_lenght.h"

namespace {

// One row: start and destination codes, the percent of the trip, and the anchor, direction and
// reversed flag that boatLocation must give.
struct RouteCase {
  const char* start;
  const char* destination;
  int percent;
  const char* anchor;
  TravelDirection direction;
  bool reversed;
};

class BoatRouteTable : public ::testing::TestWithParam<RouteCase> {};

TEST_P(BoatRouteTable, GivesAnchorDirectionAndSense) {
  const RouteCase& c = GetParam();
  auto location = BoatRouteHelper::boatLocation(c.start, c.destination, c.percent);
  // Every row names an existing route, so a location must come back.
  ASSERT_TRUE(location.has_value());
  EXPECT_EQ(location->anchorName, QString(c.anchor));
  EXPECT_EQ(location->direction, c.direction);
  EXPECT_EQ(location->reversed, c.reversed);
}

using D = TravelDirection;
// Routes are checked both ways. Forward AL to X walks ax_1 at 0 to ax_11 at 100; backward X to AL
// walks from ax_11 down to ax_1, so 30% gives ax_4 one way and ax_8 the other. Percents of 250 and
// -5 land on the route's ends.
INSTANTIATE_TEST_SUITE_P(
    Routes, BoatRouteTable,
    ::testing::Values(
        RouteCase{"AL", "X", 30, "ax_4", D::RIGHT, false}, RouteCase{"X", "AL", 30, "ax_8", D::LEFT, true},
        RouteCase{"AL", "X", 0, "ax_1", D::RIGHT, false}, RouteCase{"AL", "X", 100, "ax_11", D::RIGHT, false},
        RouteCase{"X", "AL", 100, "ax_1", D::LEFT, true}, RouteCase{"X", "AL", 0, "ax_11", D::LEFT, true},
        RouteCase{"AL", "CU", 50, "ac_18", D::RIGHT, false}, RouteCase{"CU", "AL", 50, "ac_18", D::LEFT, true},
        RouteCase{"CU", "FE", 10, "cf_1", D::LEFT, false}, RouteCase{"FE", "CU", 10, "cf_9", D::RIGHT, true},
        RouteCase{"FE", "X", 99, "fx_9", D::LEFT, false}, RouteCase{"Y", "FE", 1, "fy_22", D::LEFT, true},
        RouteCase{"TI", "Y", 25, "ty_4", D::LEFT, false}, RouteCase{"X", "TI", 50, "tx_24", D::RIGHT, true},
        RouteCase{"AL", "X", 250, "ax_11", D::RIGHT, false}, RouteCase{"AL", "X", -5, "ax_1", D::RIGHT, false},
        RouteCase{"X", "AL", -5, "ax_11", D::LEFT, true}));

// AL and FE have no route in either direction, and lower-case codes match nothing.
TEST(BoatRouteHelper, NoRouteGivesNone) {
  EXPECT_FALSE(BoatRouteHelper::boatLocation("AL", "FE", 50).has_value());
  EXPECT_FALSE(BoatRouteHelper::boatLocation("FE", "AL", 50).has_value());
  EXPECT_FALSE(BoatRouteHelper::boatLocation("al", "x", 50).has_value());
}

// toString and travelDirectionFromString invert each other for both directions; unknown text gives
// an empty optional.
TEST(TravelDirection, RoundTripsThroughText) {
  for (D d : {D::LEFT, D::RIGHT}) EXPECT_EQ(travelDirectionFromString(toString(d)), d);
  EXPECT_FALSE(travelDirectionFromString("UP").has_value());
}

}  // namespace
