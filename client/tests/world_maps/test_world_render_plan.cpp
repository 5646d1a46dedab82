// What the sea map draws for a world: boat sprites, spots and counts, the
// boats hidden near a running battle, docks and facilities.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "models/game/world_loop.h"
#include "models/providers/fight_log_provider.h"
#include "widgets/game/sea_map/world_render_plan.h"

using namespace WorldRenderPlan;
using nlohmann::json;

namespace {

// Builds the JSON of one boat at anchor. The label is "Boat " plus the code, which the grouping
// test checks to show that the first boat of a spot names it.
json anchored(const char* code, const char* at) {
  return {{"base", {{"code", code}, {"label", std::string("Boat ") + code}}}, {"isAnchored", true}, {"anchoredAt", at}};
}

// Builds the same boat JSON for a boat under way. The percent is the distance done from the start
// point, and plan turns it into a step name on the route between the two points; for AL to X, 30
// gives ax_4.
json underWay(const char* code, const char* from, const char* to, int percent) {
  return {{"base", {{"code", code}, {"label", std::string("Boat ") + code}}},
          {"isAnchored", false},
          {"anchoredAt", ""},
          {"route", {{"startPoint", from}, {"destinationPoint", to}, {"distanceDone", percent}}}};
}

// Goes through text and worldLoopFromJson, so each test exercises the real parsing. The profession
// defaults to a non-pirate one, and "PIRATE" sets isPirate on the boats.
Shared<WorldLoop> world(const json& vehicles, const json& cities = json::array(),
                        const char* profession = "FISHERMAN") {
  return worldLoopFromJson(QString::fromStdString(
      json{{"proffesion", {{"code", profession}}}, {"cities", cities}, {"vechicles", vehicles}}.dump()));
}

BattleData battleAt(const QString& anchor, bool running) {
  BattleData battle;
  battle.anchorPoint = anchor;
  battle.isBattleActive = running;
  return battle;
}

// Predicate that plan asks with an object id to learn whether it is already drawn. Answering false
// for every id keeps every dock in the plan.
const auto nothingDrawn = [](const QString&) { return false; };

}  // namespace

TEST(WorldRenderPlan, TheBoatSpriteFollowsTheAnchorTypeTheHeadingAndTheSide) {
  struct Case {
    const char* type;
    TravelDirection direction;
    bool reversed;
    bool pirate;
    const char* path;
  };
  // The cases pin the naming. An empty type falls back to 2, and a type that already names a side
  // keeps it whatever the heading. A bare number takes its side from the heading and, when
  // reversed, shifts by six within 1 to 12 (3 to 9, 12 to 6). Pirates get the P- prefix.
  const Case cases[] = {
      {"", TravelDirection::LEFT, false, false, "game/ships/R-2.png"},
      {"", TravelDirection::RIGHT, true, true, "game/ships/P-R-2.png"},
      {"R-5", TravelDirection::LEFT, true, false, "game/ships/R-5.png"},
      {"L-3", TravelDirection::RIGHT, false, true, "game/ships/P-L-3.png"},
      {"3", TravelDirection::LEFT, false, false, "game/ships/L-3.png"},
      {"3", TravelDirection::LEFT, true, false, "game/ships/L-9.png"},
      {"9", TravelDirection::RIGHT, true, false, "game/ships/R-3.png"},
      {"12", TravelDirection::RIGHT, true, true, "game/ships/P-R-6.png"},
      {"6", TravelDirection::RIGHT, true, false, "game/ships/R-12.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(boatSpritePath(QLatin1String(c.type), {QStringLiteral("ax_1"), c.direction, c.reversed}, c.pirate),
              QLatin1String(c.path))
        << c.type << " " << c.reversed;
  }
}

TEST(WorldRenderPlan, BoatsAtOneSpotMakeOneBoatWithTheirCountAndTheFirstBoatsName) {
  // Eight boats: three anchored at AL, two going AL to X at 30, one coming X to AL at 30, one on a
  // route that does not exist and one anchored at X. They fold into four spots in the order they
  // first appear.
  const json vehicles = json::array({anchored("V1", "AL"), underWay("V2", "AL", "X", 30), anchored("V3", "AL"),
                                     anchored("V4", "AL"), underWay("V5", "AL", "X", 30), underWay("V6", "X", "AL", 30),
                                     underWay("V7", "AL", "TI", 50), anchored("V8", "X")});
  const Plan out = plan(*world(vehicles), {}, nothingDrawn);
  ASSERT_EQ(out.boats.size(), 4u);
  // An anchored group is keyed by the city code, while its location uses the anchor object name.
  const BoatSpot& al = out.boats[0];
  EXPECT_EQ(al.groupKey, "AL");
  EXPECT_EQ(al.location.anchorName, "AL_anchor");
  EXPECT_EQ(al.boatCount, 3);
  EXPECT_TRUE(al.hasSeveral());
  EXPECT_TRUE(al.isAnchored);
  EXPECT_EQ(al.code, "V1");
  EXPECT_EQ(al.label, "Boat V1");
  const BoatSpot& forward = out.boats[1];
  EXPECT_EQ(forward.groupKey, "ax_4");
  EXPECT_EQ(forward.boatCount, 2);
  EXPECT_EQ(forward.code, "V2");
  EXPECT_FALSE(forward.isAnchored);
  EXPECT_EQ(forward.location.direction, TravelDirection::RIGHT);
  // The same 30 counted from the other end lands on ax_8, not ax_4, so it is a separate spot,
  // marked reversed and heading left.
  const BoatSpot& back = out.boats[2];
  EXPECT_EQ(back.location.anchorName, "ax_8");
  EXPECT_TRUE(back.location.reversed);
  EXPECT_EQ(back.location.direction, TravelDirection::LEFT);
  EXPECT_FALSE(back.hasSeveral());
  // no route joins AL and TI: that boat has no spot
  EXPECT_EQ(out.boats[3].groupKey, "X");
  EXPECT_FALSE(out.boats[3].isPirate);
  EXPECT_TRUE(plan(*world(vehicles, json::array(), "PIRATE"), {}, nothingDrawn).boats[0].isPirate);
}

TEST(WorldRenderPlan, ABoatUnderWayNearARunningBattleOnItsRouteIsHidden) {
  struct Case {
    const char* battle;
    bool running;
    bool hidden;
  };
  // Checked from ax_9, battles at ax_4 and ax_14 hide the boat and ax_3 does not, so the reach is
  // five steps either way on the same route. A stopped battle, another route or a name that does
  // not split never hides it.
  const Case cases[] = {
      {"ax_4", true, true},   {"ax_14", true, true},       {"ax_3", true, false}, {"ac_9", true, false},
      {"ax_9", false, false}, {"for-delete", true, false}, {"ax_x", true, false},
  };
  for (const Case& c : cases) {
    const QList<BattleData> battles{battleAt(QLatin1String(c.battle), c.running)};
    EXPECT_EQ(hiddenNearBattle(QStringLiteral("ax_9"), battles), c.hidden) << c.battle;
  }
  // ax_9 is 75 % of the way from AL to X; hidden, it is neither drawn nor counted as drawn
  const json vehicles = json::array({underWay("V1", "AL", "X", 75), underWay("V2", "AL", "X", 75)});
  // The running battle at ax_5 is four steps from ax_9, so both boats vanish and no spot is left.
  EXPECT_TRUE(plan(*world(vehicles), {battleAt(QStringLiteral("ax_5"), true)}, nothingDrawn).boats.empty());
  EXPECT_EQ(plan(*world(vehicles), {battleAt(QStringLiteral("ax_5"), false)}, nothingDrawn).boats.size(), 1u);
}

TEST(WorldRenderPlan, AnchorNamesSplitOnlyIntoARouteAndAWholeStep) {
  EXPECT_EQ(splitAnchorName(QStringLiteral("ax_10")), std::make_optional(std::make_pair(QStringLiteral("ax"), 10)));
  // Rejected: names without an underscore, an empty route part, an empty or non-numeric step, and
  // the empty name.
  for (const char* name : {"for-delete", "AL_anchor", "TI_research-centre", "_4", "ax_", ""}) {
    EXPECT_FALSE(splitAnchorName(QLatin1String(name))) << name;
  }
  for (const char* id : {"ax_1", "tx_47", "AL_anchor", "CU_mine", "FE_factory", "TI_research-centre"}) {
    EXPECT_TRUE(isChangingObject(QLatin1String(id))) << id;
  }
  for (const char* id : {"y", "AL_home", "CU_dock", "for-delete", "wall_F-000001"}) {
    EXPECT_FALSE(isChangingObject(QLatin1String(id))) << id;
  }
}

TEST(WorldRenderPlan, CitiesGiveTheirFacilitiesAndADockUnlessItIsDrawn) {
  // sat-lake is expected to yield neither dock nor facility. TI is the home city, with a working
  // factory, an unknown type and a research centre; FE has no facilities; CU has a factory and a
  // mine.
  const json cities = json::array(
      {{{"base", {{"code", "sat-lake"}}}, {"facilities", json::array({{{"type", "mine"}}})}},
       {{"base", {{"code", "TI"}, {"label", "Tijuana"}}},
        {"isHomeCity", true},
        {"facilities", json::array({{{"type", "factory"}, {"work", {{"workCompletness", 10}}}},
                                    {{"type", "nonsense"}},
                                    {{"type", "research-centre"}}})}},
       {{"base", {{"code", "FE"}, {"label", "Fengxiang"}}}},
       {{"base", {{"code", "CU"}}}, {"facilities", json::array({{{"type", "factory"}}, {{"type", "mine"}}})}}});
  // The predicate marks only CU_dock as drawn, so CU's dock is left out while its facilities stay.
  const Plan out = plan(*world(json::array(), cities), {}, [](const QString& id) { return id == "CU_dock"; });
  ASSERT_EQ(out.docks.size(), 2u);
  // A home city's dock id ends in _home instead of _dock.
  EXPECT_EQ(out.docks[0].id, "TI_home");
  EXPECT_TRUE(out.docks[0].isHomeCity);
  EXPECT_FALSE(out.docks[0].isAlFe);
  EXPECT_EQ(out.docks[0].label, "Tijuana");
  EXPECT_EQ(out.docks[1].id, "FE_dock");
  EXPECT_TRUE(out.docks[1].isAlFe);
  // The unknown type is dropped, leaving four facilities in city order. working is true for the
  // factory with a work entry and false for the one without.
  ASSERT_EQ(out.facilities.size(), 4u);
  EXPECT_EQ(out.facilities[0].id, "TI_factory");
  EXPECT_TRUE(out.facilities[0].working);
  EXPECT_EQ(out.facilities[1].id, "TI_research-centre");
  EXPECT_EQ(out.facilities[2].id, "CU_factory");
  EXPECT_FALSE(out.facilities[2].working);
  EXPECT_EQ(out.facilities[3].type, Type::MINE);
  // the empty world before the first load draws nothing
  EXPECT_TRUE(plan(WorldLoop{}, {}, nothingDrawn).boats.empty());
}
