// Where a replayed battle's boats stand, aim and shoot, and the walls round it.
#include <gtest/gtest.h>

#include "widgets/game/sea_map/battle/battle_setup.h"

namespace {

using namespace BattleSetup;

// A boat at anchor `at`, travelling right and possibly reversed, at `percent` of its leg. expected
// is the opponent's anchor, or empty for none.
struct OpponentCase {
  const char* name;
  bool reversed;
  double percent;
  const char* at;
  const char* expected;  // "" for none
};

class OpponentStep : public ::testing::TestWithParam<OpponentCase> {};

// An absent result is read as an empty string, so the cases with no opponent compare against "".
TEST_P(OpponentStep, StandsThreeStepsAheadOrBehind) {
  const OpponentCase& c = GetParam();
  const BoatLocation location{QString::fromLatin1(c.at), TravelDirection::RIGHT, c.reversed};
  const std::optional<QString> name = opponentAnchorName(location, c.percent);
  EXPECT_EQ(name.value_or(QString()), QString::fromLatin1(c.expected));
}

// From ax_5, forward at 20 or 50 percent gives ax_8 and forward at 80 gives ax_2. Reversed at 20
// gives ax_2, and reversed at 50 or 80 gives ax_8. tx_10 goes to tx_7 in both edge cases. ac_2,
// where three steps back would be step -1, gives none, and so does a name that is not a route
// anchor.
INSTANTIATE_TEST_SUITE_P(Routes, OpponentStep,
                         ::testing::Values(OpponentCase{"Forward20", false, 20, "ax_5", "ax_8"},
                                           OpponentCase{"Forward50", false, 50, "ax_5", "ax_8"},
                                           OpponentCase{"Forward80", false, 80, "ax_5", "ax_2"},
                                           OpponentCase{"Reversed20", true, 20, "ax_5", "ax_2"},
                                           OpponentCase{"Reversed50", true, 50, "ax_5", "ax_8"},
                                           OpponentCase{"Reversed80", true, 80, "ax_5", "ax_8"},
                                           OpponentCase{"Edge30", true, 30, "tx_10", "tx_7"},
                                           OpponentCase{"Edge70", false, 70, "tx_10", "tx_7"},
                                           OpponentCase{"BeforeTheFirstAnchor", false, 90, "ac_2", ""},
                                           OpponentCase{"NotARouteAnchor", false, 50, "AL_anchor", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only "prefix_wholeNumber" parses: tx_47 gives prefix tx and step 47. A missing underscore, an
// empty prefix or number, a trailing fight key, or an empty id gives no value.
TEST(BattleSetup, RouteStepsAreReadOnlyFromPrefixAndWholeNumber) {
  ASSERT_TRUE(routeStep(QStringLiteral("tx_47")).has_value());
  EXPECT_EQ(routeStep(QStringLiteral("tx_47"))->prefix, QStringLiteral("tx"));
  EXPECT_EQ(routeStep(QStringLiteral("tx_47"))->step, 47);
  for (const char* id : {"for-delete", "AL_anchor", "TI_research-centre", "ax_", "_4", "ax_4_fight-000001", ""})
    EXPECT_FALSE(routeStep(QString::fromLatin1(id)).has_value()) << id;
}

// The centres (120, 110) and (330, 220) meet at (225, 165). Around that middle a tall route gets a
// box 250 wide and 500 high, and a wide route one 500 wide and 250 high. Every wall is one pixel
// thick.
TEST(BattleSetup, TheWallsCloseATallOrAWideBoxRoundTheBoats) {
  const QRectF first(100, 100, 40, 20);   // centre (120, 110)
  const QRectF second(300, 200, 60, 40);  // centre (330, 220)
  const QPointF centre(225, 165);
  const auto tall = battleWalls(first, second, isTallRoute(QStringLiteral("fy")));
  EXPECT_EQ(tall[0], QRectF(centre - QPointF(125, 250), QSizeF(1, 500)));
  EXPECT_EQ(tall[1], QRectF(centre + QPointF(125, -250), QSizeF(1, 500)));
  EXPECT_EQ(tall[2], QRectF(centre - QPointF(125, 250), QSizeF(250, 1)));
  EXPECT_EQ(tall[3], QRectF(centre + QPointF(-125, 250), QSizeF(250, 1)));
  const auto wide = battleWalls(first, second, isTallRoute(QStringLiteral("tx")));
  EXPECT_EQ(wide[0], QRectF(centre - QPointF(250, 125), QSizeF(1, 250)));
  EXPECT_EQ(wide[3], QRectF(centre + QPointF(-250, 125), QSizeF(500, 1)));
  // ax, cf, fy and ty are the tall prefixes checked; ac, fx and tx are wide.
  for (const char* prefix : {"ax", "cf", "fy", "ty"}) EXPECT_TRUE(isTallRoute(QString::fromLatin1(prefix)));
  for (const char* prefix : {"ac", "fx", "tx"}) EXPECT_FALSE(isTallRoute(QString::fromLatin1(prefix)));
}

// The angle is in degrees with y growing downward: straight down (0, 10) is 90, and pointing back
// along x is 180.
TEST(BattleSetup, EachBoatAimsAtTheOther) {
  EXPECT_DOUBLE_EQ(aimDegrees({0, 0}, {10, 0}), 0);
  EXPECT_DOUBLE_EQ(aimDegrees({0, 0}, {0, 10}), 90);
  EXPECT_DOUBLE_EQ(aimDegrees({10, 0}, {0, 0}), 180);
  EXPECT_NEAR(aimDegrees({0, 0}, {10, 10}), 45, 1e-9);
}

// A hit needs fired true and positive damage. Fired with zero or missing damage is a miss.
// Negative damage, fired false, or fired missing gives no shot.
TEST(BattleSetup, ARoundGivesAHitAMissOrNoShot) {
  const auto round = [](std::optional<bool> fired, std::optional<qint64> damage) {
    Round r;
    r.fired = fired;
    r.damageDone = damage;
    return r;
  };
  EXPECT_EQ(shotOf(round(true, 12)), Shot::Hit);
  EXPECT_EQ(shotOf(round(true, 0)), Shot::Miss);
  EXPECT_EQ(shotOf(round(true, std::nullopt)), Shot::Miss);
  EXPECT_EQ(shotOf(round(true, -3)), Shot::None);
  EXPECT_EQ(shotOf(round(false, 12)), Shot::None);
  EXPECT_EQ(shotOf(round(std::nullopt, 12)), Shot::None);
  // The miss angle lies at least 25 degrees off the aim, plus the offset, on the side the flag
  // picks. With aim 10, offsets 0 and 24 give 35 and 59 on one side, and -15 and -39 on the other.
  for (int offset : {0, 24}) {
    EXPECT_DOUBLE_EQ(missDegrees(10, offset, true), 10 + 25 + offset);
    EXPECT_DOUBLE_EQ(missDegrees(10, offset, false), 10 - 25 - offset);
  }
}

// An id belongs to a fight only when it ends in exactly that key. A longer key, a bare anchor, or
// an empty key all fail.
TEST(BattleSetup, AFightsComponentsAreFoundByTheirKeyAtTheEnd) {
  const QString key = QStringLiteral("fight-000001");
  EXPECT_TRUE(belongsToFight(QStringLiteral("ax_4_fight-000001"), key));
  EXPECT_TRUE(belongsToFight(QStringLiteral("wall_fight-000001"), key));
  EXPECT_FALSE(belongsToFight(QStringLiteral("ax_4_fight-0000011"), key));
  EXPECT_FALSE(belongsToFight(QStringLiteral("ax_4"), key));
  EXPECT_FALSE(belongsToFight(QStringLiteral("ax_4_"), QString()));
}

}  // namespace
