// The boat grid: which boats it shows for a filter or a group, its empty
// texts, its route buttons and the route commands.
#include <QAbstractButton>

#include "boats_fixture.h"
#include "models/providers/map_state_cells.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/game/control_center/boat_item.h"
#include "widgets/game/control_center/vehicle_control.h"
#include "widgets/game/control_center/vehicle_control_actions.h"

namespace {

using Kind = VehicleControlActions::GridContent::Kind;

// Returns the codes in list order, using an empty string for a boat without a code so the list
// keeps one entry per boat.
QStringList codesOf(const std::vector<Vechicle>& boats) {
  QStringList codes;
  for (const auto& boat : boats) codes << boat.base->code.value_or(QString());
  return codes;
}

class VehicleControlTest : public BoatsTest {
 protected:
  // Two anchored at AL, one anchored with an empty anchorage, one under way
  // AL to X at 30 % (anchor ax_4), one on a route no sea route joins.
  static Json fleet() {
    // V3 is neither anchored nor under way, so only the All filter keeps it.
    Json odd = anchored("V3", "");
    odd["isAnchored"] = false;
    // V4 sails to X, which has sea anchor ax_4. V5 sails to TI, which no sea route joins.
    return Json::array({anchored("V1", "AL"), anchored("V2", "AL"), odd, underWay("V4", "AL", "X", 30),
                        underWay("V5", "AL", "TI", 50)});
  }
  // Parses a whole world and keeps only its boat list.
  static SharedList<Vechicle> boats(const Json& list) {
    return worldLoopFromJson(QString::fromStdString(worldWith(list).dump()))->vechicles;
  }
};

// Filter names must match exactly: lowercase "anchored" and an empty filter keep nothing, and a
// null list gives an empty result.
TEST_F(VehicleControlTest, TheStatusFilterKeepsTheBoatsOfItsKind) {
  const auto all = boats(fleet());
  const struct {
    const char* filter;
    QStringList codes;
  } cases[] = {
      {"All", {"V1", "V2", "V3", "V4", "V5"}},
      {"Anchored", {"V1", "V2"}},
      {"On route", {"V4", "V5"}},
      {"anchored", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(codesOf(VehicleControlActions::filterBoats(all, QString::fromLatin1(c.filter))), c.codes) << c.filter;
  }
  EXPECT_TRUE(VehicleControlActions::filterBoats(nullptr, QStringLiteral("All")).empty());
}

// An anchorage code selects the boats anchored there. A sea anchor selects the boats under way on
// its route.
TEST_F(VehicleControlTest, AGroupIsAnAnchorageOrTheMapAnchorOfARouteSpot) {
  const auto all = boats(fleet());
  EXPECT_EQ(codesOf(VehicleControlActions::boatsOfGroup(all, QStringLiteral("AL"))), (QStringList{"V1", "V2"}));
  EXPECT_EQ(codesOf(VehicleControlActions::boatsOfGroup(all, QStringLiteral("ax_4"))), QStringList{"V4"});
  EXPECT_TRUE(VehicleControlActions::boatsOfGroup(all, QStringLiteral("ax_5")).empty());
  // V5 sails to TI, so it is in no group.
  EXPECT_TRUE(VehicleControlActions::boatsOfGroup(all, QStringLiteral("TI")).empty())
      << "a route no sea route joins is in no group";
}

// With a group, the cards are that group's boats and the filter is ignored. The text still comes
// from the filter applied to all boats. Route buttons appear in these cases for All and Anchored,
// never for On route or a route-spot group.
TEST_F(VehicleControlTest, TheGridShowsATextCardsAndRouteButtonsByTheRules) {
  const Json allAnchored = Json::array({anchored("V1", "AL"), anchored("V2", "CU")});
  // A world with no boat list at all, which gives the NoVehicles text rather than the filtered
  // one.
  const Json none = Json::object({{"proffesion", {{"code", "FISHERMAN"}}}});
  const struct {
    const char* name;
    Json world;
    std::optional<QString> group;
    const char* filter;
    Kind kind;
    QStringList cards;
    bool buttons;
  } cases[] = {
      {"no boat list", none, std::nullopt, "All", Kind::NoVehicles, {}, false},
      {"an empty list", worldWith(Json::array()), std::nullopt, "All", Kind::NoFilteredVehicles, {}, false},
      {"on route, all anchored", worldWith(allAnchored), std::nullopt, "On route", Kind::NoFilteredVehicles, {}, false},
      {"all, some anchored",
       worldWith(fleet()),
       std::nullopt,
       "All",
       Kind::Cards,
       {"V1", "V2", "V3", "V4", "V5"},
       true},
      {"group AL ignores the filter",
       worldWith(fleet()),
       QStringLiteral("AL"),
       "On route",
       Kind::Cards,
       {"V1", "V2"},
       false},
      {"group AL, anchored", worldWith(fleet()), QStringLiteral("AL"), "Anchored", Kind::Cards, {"V1", "V2"}, true},
      {"the filter over all boats decides the text",
       worldWith(allAnchored),
       QStringLiteral("AL"),
       "On route",
       Kind::NoFilteredVehicles,
       {},
       false},
      {"a route spot never shows buttons",
       worldWith(fleet()),
       QStringLiteral("ax_4"),
       "All",
       Kind::Cards,
       {"V4"},
       false},
      {"a group without boats is an empty grid",
       worldWith(fleet()),
       QStringLiteral("FE"),
       "All",
       Kind::Cards,
       {},
       true},
  };
  for (const auto& c : cases) {
    const auto world = worldLoopFromJson(QString::fromStdString(c.world.dump()));
    // gridContent reads only the world, the group and the filter. It needs no screen.
    const auto content = VehicleControlActions::gridContent(*world, c.group, QString::fromLatin1(c.filter));
    EXPECT_EQ(content.kind, c.kind) << c.name;
    EXPECT_EQ(codesOf(content.boats), c.cards) << c.name;
    EXPECT_EQ(content.routeButtons, c.buttons) << c.name;
  }
}

// Covers the live screen's order of events: no world, then a world, the same world again, a group,
// and then filters.
TEST_F(VehicleControlTest, TheScreenFollowsTheWorldTheGroupAndTheFilterAndKeepsCardsPerBoat) {
  // Cards read their options when built, so the answer is set before any world arrives.
  setAnswer("M61", options(true, true, false, false, false).dump());
  VehicleControl control(window());
  control.resize(900, 500);
  control.show();
  EXPECT_EQ(control.emptyText(), appString(QStringLiteral("no_vehicles")));
  EXPECT_FALSE(control.routeButtonsShown());

  holdWorld(worldWith(fleet()));
  // Cards are built after the world cell changes, which is why the count is waited for.
  ASSERT_TRUE(waitUntil([&] { return control.cards().size() == 5; }));
  EXPECT_TRUE(control.routeButtonsShown());
  BoatItem* first = control.cards().front();
  EXPECT_EQ(first->objectName(), QStringLiteral("boatItem_V1"));
  EXPECT_LE(first->width(), 240);
  // 900/4 = 225, which lies between 200 and 240. Three columns would give 300 each and five would
  // give 180.
  EXPECT_GT(first->width(), 200) << "four columns in 900";
  EXPECT_NEAR(first->height(), first->width() * 31 / 50, 1);

  // A new world with the same boats keeps their cards.
  holdWorld(worldWith(fleet()));
  settle();
  ASSERT_EQ(control.cards().size(), 5);
  // The same pointer shows the card was kept rather than rebuilt for the same boat.
  EXPECT_EQ(control.cards().front(), first);

  cells().write(selectedBoatGroupProvider, std::optional<QString>(QStringLiteral("ax_4")));
  ASSERT_TRUE(waitUntil([&] { return control.cards().size() == 1; }));
  EXPECT_FALSE(control.routeButtonsShown());
  // The group is cleared because a set group ignores the filter.
  cells().write(selectedBoatGroupProvider, std::optional<QString>());

  cells().acquire(selectedFilterProvider)->set(QStringLiteral("On route"));
  ASSERT_TRUE(waitUntil([&] { return control.cards().size() == 2; }));
  EXPECT_FALSE(control.routeButtonsShown()) << "no boat under way lies at anchor";
  cells().acquire(selectedFilterProvider)->set(QStringLiteral("Sunk"));
  // "Sunk" matches no boat, so the grid is empty and shows the filtered-empty text.
  ASSERT_TRUE(waitUntil([&] { return control.cards().isEmpty(); }));
  EXPECT_EQ(control.emptyText(), appString(QStringLiteral("no_filtered_vehicles")));
}

// A screen that changed the filter is destroyed. Once queued work has run, the filter cell reads
// All again.
TEST_F(VehicleControlTest, TheFilterStartsFromAllWithEachNewScreen) {
  {
    VehicleControl control(window());
    cells().acquire(selectedFilterProvider)->set(QStringLiteral("Anchored"));
  }
  settle();
  EXPECT_EQ(cells().acquire(selectedFilterProvider)->get(), QStringLiteral("All"));
}

TEST_F(VehicleControlTest, ConfirmedRoutesSendTheGroupOnAWorkerAndCloseTheQuestionAndTheControlCenter) {
  // The summary answer must not appear as an error.
  setAnswer("M98", "2 boats sent.");
  holdWorld(worldWith(fleet()));
  const struct {
    const char* button;
    std::optional<QString> group;
    Json sent;
  } cases[] = {
      {"vehicleAutoRoute", std::nullopt, Json{"last", ""}},
      {"vehicleRandomRoute", QStringLiteral("X"), Json{"random", "X"}},
  };
  for (const auto& c : cases) {
    // Cleared before the screen is built, so the screen starts without a group.
    cells().write(selectedBoatGroupProvider, std::optional<QString>());
    auto* control = new VehicleControl;
    control->resize(900, 500);
    navigator()->push(control);
    settle();
    // The group of the moment of "yes" is sent.
    cells().write(selectedBoatGroupProvider, c.group);
    auto* button = control->findChild<QAbstractButton*>(QString::fromLatin1(c.button));
    ASSERT_TRUE(button && button->isVisible()) << c.button;
    button->click();
    // The question is pushed on top of the control center.
    ASSERT_EQ(routeCount(), 2);
    auto* yes = top()->findChild<QAbstractButton*>(QStringLiteral("confirmDialogYes"));
    ASSERT_NE(yes, nullptr);
    const size_t before = calls("M98").size();
    yes->click();
    // Both the question and the control center close once the worker's call returns.
    ASSERT_TRUE(waitUntil([&] { return routeCount() == 0; })) << c.button;
    ASSERT_EQ(calls("M98").size(), before + 1);
    // The auto button sends "last" with an empty group; the random button sends "random" with the
    // group code.
    EXPECT_EQ(lastCall("M98"), c.sent);
    EXPECT_FALSE(lastError().has_value()) << "the routes' summary is not shown";
  }
}

TEST_F(VehicleControlTest, NoOnARouteQuestionSendsNothing) {
  holdWorld(worldWith(fleet()));
  auto* control = new VehicleControl;
  navigator()->push(control);
  settle();
  control->findChild<QAbstractButton*>(QStringLiteral("vehicleAutoRoute"))->click();
  top()->findChild<QAbstractButton*>(QStringLiteral("confirmDialogNo"))->click();
  // Only the question closes; the control center stays and no route call is made.
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 1; }));
  EXPECT_TRUE(calls("M98").empty());
}

}  // namespace
