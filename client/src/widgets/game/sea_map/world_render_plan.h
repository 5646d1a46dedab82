#pragma once

// What the sea map draws for one world: the facilities and docks of the
// cities and one boat per occupied spot (an anchorage or a route step). Pure
// functions of the world record and the battle queue, so the rules can be
// read and tested apart from the map.

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "helper/boat_route_lenght.h"
#include "models/codes.h"

struct BattleData;
struct WorldLoop;

namespace WorldRenderPlan {

// The id a map object takes when it is to leave the map at the end of the tick.
inline const QString forDelete = QStringLiteral("for-delete");


struct FacilitySpot {
  QString id;  // city code + "_" + the type's wire text, also its anchor name
  QString cityCode;
  Type type;
  bool working = false;  // a work is present
};

struct DockSpot {
  QString id;  // city code + "_home" or "_dock"
  bool isHomeCity = false;
  bool isAlFe = false;
  QString code;
  QString label;
};

struct BoatSpot {
  QString groupKey;  // the anchorage code, or the route anchor name
  int boatCount = 0;
  QString code;  // the first vehicle found at the spot
  QString label;
  bool isAnchored = false;
  bool isPirate = false;
  BoatLocation location;  // its anchor name is also the decoration id
  bool hasSeveral() const { return boatCount > 1; }
};

struct Plan {
  std::vector<FacilitySpot> facilities;
  std::vector<DockSpot> docks;
  std::vector<BoatSpot> boats;
};

// `rendered(id)` tells whether a decoration with that id is on the map: a
// dock already drawn is not drawn again, nor is a boat whose route anchor
// already carries one.
Plan plan(const WorldLoop& world, const QList<BattleData>& battles,
          const std::function<bool(const QString&)>& rendered);

// "ax_7" → ("ax", 7). None for a name without "_" or whose step is not a whole number.
std::optional<std::pair<QString, int>> splitAnchorName(const QString& name);
// True when a running battle of the queue fights on the same route within 5
// steps (both ends included) of `anchorName`.
bool hiddenNearBattle(const QString& anchorName, const QList<BattleData>& battles);
// The ids a re-render removes: boats (route steps and anchorages) and facilities.
bool isChangingObject(const QString& id);
// The "game/ships/" picture of a boat on an anchor of Tiled type `anchorType`.
QString boatSpritePath(const QString& anchorType, const BoatLocation& location, bool pirate);

}  // namespace WorldRenderPlan
