/*
 * Route geometry and shot rules for a replayed battle, built as pure functions over anchor names,
 * picture rectangles and logged rounds. Anchor names are parsed into a prefix and a step. The
 * opponent's anchor is moved three steps along that route. The route prefix picks a tall or a wide
 * box, and the walls of that box are centred between the two pictures. A round's optional flags
 * are read as a shot, and a miss is turned aside from the aim.
 */
#include "widgets/game/sea_map/battle/battle_setup.h"

#include <cmath>

#include "widgets/game/sea_map/world_render_plan.h"

namespace BattleSetup {

namespace {

inline constexpr int opponentDistance = 3;
inline constexpr double earlyPercent = 30;
inline constexpr double latePercent = 70;
inline constexpr double degreesPerRadian = 57.29577951308232;
inline constexpr QSizeF tallBox(250, 500);
inline constexpr QSizeF wideBox(500, 250);
inline constexpr int missBase = 25;

}  // namespace

std::optional<RouteStep> routeStep(const QString& anchorName) {
  const auto split = WorldRenderPlan::splitAnchorName(anchorName);
  if (!split) return std::nullopt;
  return RouteStep{split->first, split->second};
}

std::optional<QString> opponentAnchorName(const BoatLocation& location, double distanceDone) {
  const std::optional<RouteStep> at = routeStep(location.anchorName);
  if (!at) return std::nullopt;
  bool ahead = true;
  // Progress picks the direction: at or below 30 % the opponent stands ahead unless the boat runs
  // reversed, at or above 70 % it stands behind unless reversed, and in between it is always
  // ahead. For example, "ax_4" at 80 % and not reversed gives "ax_1", while "ax_2" there gives
  // step -1 and so none.
  if (distanceDone <= earlyPercent)
    ahead = !location.reversed;
  else if (distanceDone >= latePercent)
    ahead = location.reversed;
  const int step = at->step + (ahead ? opponentDistance : -opponentDistance);
  if (step < 1) return std::nullopt;
  return at->prefix + QLatin1Char('_') + QString::number(step);
}

bool isTallRoute(const QString& prefix) {
  return prefix == QLatin1String("ax") || prefix == QLatin1String("cf") || prefix == QLatin1String("fy") ||
         prefix == QLatin1String("ty");
}

double aimDegrees(QPointF from, QPointF to) {
  // Takes atan2 of the offset in map coordinates, so from (0,0) to (0,10) gives 90 and to (-10,0)
  // gives 180.
  return std::atan2(to.y() - from.y(), to.x() - from.x()) * degreesPerRadian;
}

std::array<QRectF, 4> battleWalls(QRectF first, QRectF second, bool tall) {
  // Each wall is 1 unit thick along the box's edge. For example, centres (100,100) and (300,100)
  // on a wide route give the midpoint (200,100) and a top-left of (-50,-25), so the left wall
  // stands at x -50 and the right one at x 450.
  const QPointF centre = (first.center() + second.center()) / 2;
  const QSizeF box = tall ? tallBox : wideBox;
  const QPointF topLeft = centre - QPointF(box.width() / 2, box.height() / 2);
  return {QRectF(topLeft, QSizeF(1, box.height())), QRectF(topLeft + QPointF(box.width(), 0), QSizeF(1, box.height())),
          QRectF(topLeft, QSizeF(box.width(), 1)), QRectF(topLeft + QPointF(0, box.height()), QSizeF(box.width(), 1))};
}

Shot shotOf(const Round& round) {
  // An unset or false `fired` never shoots. When it fired, an unset damage counts as 0 and gives a
  // miss, and a negative damage gives none.
  if (!round.fired.value_or(false)) return Shot::None;
  const qint64 damage = round.damageDone.value_or(0);
  if (damage > 0) return Shot::Hit;
  return damage == 0 ? Shot::Miss : Shot::None;
}

double missDegrees(double aim, int offset, bool heads) {
  // For example, aim 10 and offset 5 turn the shot 30 degrees aside: 40 on heads, -20 otherwise.
  const double off = missBase + offset;
  return heads ? aim + off : aim - off;
}

bool belongsToFight(const QString& id, const QString& fightKey) {
  // An empty key matches nothing, even though every id ends in an empty string.
  return !fightKey.isEmpty() && id.endsWith(QLatin1Char('_') + fightKey);
}

}  // namespace BattleSetup
