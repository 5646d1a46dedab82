/*
 * Turns a world record into the facilities, towns and boats the sea map should add, given the
 * active battles and a test for ids already drawn. Towns are planned only when missing, facilities
 * at every call, and boats once per anchor name with the number of vehicles there. Helpers find a
 * vehicle's spot, hide moving boats near an active battle on the same route, tell which ids are
 * redrawn each time, and pick a boat sprite.
 */
#include "widgets/game/sea_map/world_render_plan.h"

#include <QHash>
#include <QStringList>

#include "models/game/world_loop.h"
#include "models/providers/fight_log_provider.h"

namespace WorldRenderPlan {

namespace {

inline constexpr int battleHidingSteps = 5;

// Where a vehicle is: its anchorage, or the route step its journey has reached.
std::optional<BoatLocation> spotOf(const Vechicle& vehicle) {
  // An anchored vehicle sits at "<name>_anchor", facing left and not reversed; anchored without a
  // name, or moving without a route, it has no spot and is not drawn.
  if (vehicle.isAnchored.value_or(false)) {
    const QString at = vehicle.anchoredAt.value_or(QString());
    if (at.isEmpty()) return std::nullopt;
    return BoatLocation{at + QStringLiteral("_anchor"), TravelDirection::LEFT, false};
  }
  if (!vehicle.route) return std::nullopt;
  const Route& route = *vehicle.route;
  return BoatRouteHelper::boatLocation(route.startPoint.value_or(QString()), route.destinationPoint.value_or(QString()),
                                       static_cast<int>(route.distanceDone.value_or(0)));
}

QString groupKeyOf(const Vechicle& vehicle, const BoatLocation& location) {
  return vehicle.isAnchored.value_or(false) ? vehicle.anchoredAt.value_or(QString()) : location.anchorName;
}

void planCities(const WorldLoop& world, const std::function<bool(const QString&)>& rendered, Plan& out) {
  if (!world.cities) return;
  for (const WorldCity& city : *world.cities) {
    if (!city.base) continue;
    const QString code = city.base->code.value_or(QString());
    // Cities without a code, and the SatLake code in any letter case, get neither dock nor
    // facilities.
    if (code.isEmpty() || code.compare(toString(LocationCode::SatLake), Qt::CaseInsensitive) == 0) continue;
    const bool home = city.isHomeCity.value_or(false);
    const QString dockId = code + (home ? QStringLiteral("_home") : QStringLiteral("_dock"));
    if (city.facilities) {
      for (const Facility& facility : *city.facilities) {
        if (!facility.type) continue;
        out.facilities.push_back(
            {code + QLatin1Char('_') + toString(*facility.type), code, *facility.type, facility.work != nullptr});
      }
    }
    // Towns are added only when their dock id is not drawn yet; facilities are planned at every
    // call.
    if (!rendered(dockId)) {
      const std::optional<LocationCode> location = locationCodeFromString(code);
      const bool alFe = location == LocationCode::Al || location == LocationCode::Fe;
      out.docks.push_back({dockId, home, alFe, code, city.base->label.value_or(QString())});
    }
  }
}

}  // namespace

std::optional<std::pair<QString, int>> splitAnchorName(const QString& name) {
  // "R1_12" gives ("R1", 12) and "a_b_3" gives ("a_b", 3); a name with no '_', one starting with
  // it, or one with a non-numeric tail gives nothing.
  const int cut = name.lastIndexOf(QLatin1Char('_'));
  if (cut <= 0) return std::nullopt;
  bool whole = false;
  const int step = name.mid(cut + 1).toInt(&whole);
  if (!whole) return std::nullopt;
  return std::make_pair(name.left(cut), step);
}

bool hiddenNearBattle(const QString& anchorName, const QList<BattleData>& battles) {
  const auto boat = splitAnchorName(anchorName);
  if (!boat) return false;
  for (const BattleData& battle : battles) {
    if (!battle.isBattleActive || !battle.anchorPoint) continue;
    const auto fight = splitAnchorName(*battle.anchorPoint);
    // A boat at step 10 is hidden by an active battle at step 15 of the same route (5 apart) but
    // not at step 16; names without a step never hide.
    if (fight && fight->first == boat->first && std::abs(fight->second - boat->second) <= battleHidingSteps) {
      return true;
    }
  }
  return false;
}

bool isChangingObject(const QString& id) {
  for (const BoatRoute& route : BoatRouteHelper::boatRoutes()) {
    if (id.startsWith(route.prefix)) return true;
  }
  // Ids matching none of these stay on the map across redraws.
  for (const char* part : {"_anchor", "_mine", "_factory", "_research-centre"}) {
    if (id.contains(QLatin1String(part))) return true;
  }
  return false;
}

QString boatSpritePath(const QString& anchorType, const BoatLocation& location, bool pirate) {
  const QString folder = pirate ? QStringLiteral("game/ships/P-") : QStringLiteral("game/ships/");
  // An empty type gives "R-2.png"; a type starting with R or L already names the sprite.
  if (anchorType.isEmpty()) return folder + QStringLiteral("R-2.png");
  if (anchorType.startsWith(QLatin1Char('R')) || anchorType.startsWith(QLatin1Char('L'))) {
    return folder + anchorType + QStringLiteral(".png");
  }
  int heading = anchorType.toInt();
  // Reversing turns the heading by 6 within 1 to 12: 3 becomes 9, 6 becomes 12 and 7 becomes 1.
  if (location.reversed) heading = heading + 6 > 12 ? heading - 6 : heading + 6;
  const QString side = location.direction == TravelDirection::LEFT ? QStringLiteral("L-") : QStringLiteral("R-");
  return folder + side + QString::number(heading) + QStringLiteral(".png");
}

Plan plan(const WorldLoop& world, const QList<BattleData>& battles,
          const std::function<bool(const QString&)>& rendered) {
  Plan out;
  planCities(world, rendered, out);
  if (!world.vechicles) return out;
  const bool pirate = world.proffesion && professionFromString(world.proffesion->code) == Profession::Pirate;
  QHash<QString, int> counts;
  for (const Vechicle& vehicle : *world.vechicles) {
    // Counts are taken over all vehicles first, so a spot's count includes those the second pass
    // skips.
    if (const auto spot = spotOf(vehicle)) ++counts[spot->anchorName];
  }
  QStringList drawn;
  for (const Vechicle& vehicle : *world.vechicles) {
    const auto spot = spotOf(vehicle);
    if (!spot || drawn.contains(spot->anchorName)) continue;
    const bool anchored = vehicle.isAnchored.value_or(false);
    // Anchored boats are always drawn; a moving one is skipped when its spot is already drawn or
    // near an active battle.
    if (!anchored && (rendered(spot->anchorName) || hiddenNearBattle(spot->anchorName, battles))) continue;
    drawn << spot->anchorName;
    const Base* base = vehicle.base.get();
    out.boats.push_back({groupKeyOf(vehicle, *spot), counts.value(spot->anchorName),
                         base ? base->code.value_or(QString()) : QString(),
                         base ? base->label.value_or(QString()) : QString(), anchored, pirate, *spot});
  }
  return out;
}

}  // namespace WorldRenderPlan
