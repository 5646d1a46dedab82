#pragma once

// The geometry and the shot rules of a battle replayed on a sea route: where
// the opponent stands, where each boat aims, the four walls that close the
// fight in, and which shot a logged round gives. Pure functions; the sea map
// places the boats and walls they describe.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>

#include "helper/boat_route_lenght.h"
#include "models/game/battle_log.h"

namespace BattleSetup {

// A route anchor or map-object id read as its route prefix and step ("ax_4" is
// ("ax", 4)), as the sea map reads its anchor names: ids without "_" or whose
// step is not a whole number ("AL_anchor", "for-delete", "ax_4_" + a fight
// key) give none.
struct RouteStep {
  QString prefix;
  int step = 0;
};
std::optional<RouteStep> routeStep(const QString& anchorName);

// The anchor name where the opponent of a boat at `location` stands, with the
// route `distanceDone` percent done: three steps ahead or behind as the boat's
// running sense and progress say. None when the step would fall before the
// route's first anchor or `location` is not a route anchor.
std::optional<QString> opponentAnchorName(const BoatLocation& location, double distanceDone);

// Whether a fight on the route `prefix` is closed in by a tall box (the
// routes that run north-south) rather than a wide one.
bool isTallRoute(const QString& prefix);

// The direction in degrees from the top-left corner `from` to `to`.
double aimDegrees(QPointF from, QPointF to);

// The four walls (left, right, top, bottom, as rectangles of the map) round
// the midpoint of the two boats' picture centres: 250 wide by 500 high when
// `tall`, else 500 wide by 250 high.
std::array<QRectF, 4> battleWalls(QRectF first, QRectF second, bool tall);

// What a boat does with its round.
enum class Shot { None, Hit, Miss };
Shot shotOf(const Round& round);

// The direction of a missed shot: `offset` (0 to 24) plus 25 degrees off the
// aim, to the one side on `heads` and to the other otherwise.
double missDegrees(double aimDegrees, int offset, bool heads);

// Whether `id` names a component of the fight `fightKey` (it ends in "_" and
// the key), so that a key that is part of another never matches it.
bool belongsToFight(const QString& id, const QString& fightKey);

}  // namespace BattleSetup
