#pragma once

// What the control center's boat grid decides and does: which boats it shows
// for a status filter or a boat group, when it offers the route buttons, and
// the automatic and random route commands. UI thread only, except
// `callBackend`, which runs on a compute worker.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

#include "models/game/world_loop.h"

namespace VehicleControlActions {

// The groups for which the route buttons may show, in order.
const std::array<QString, 6>& validGroups();

// The boats that pass the status filter text: "All" every boat, "On route"
// those with a route, "Anchored" those whose `anchoredAt` is present and not
// empty; any other text none. An absent list counts as empty.
std::vector<Vechicle> filterBoats(const SharedList<Vechicle>& boats, const QString& filter);

// Whether `boat` is in `group`: anchored at it, or under way with its route's
// map anchor named so. A route no sea route joins belongs to no group.
bool belongsToGroup(const Vechicle& boat, const QString& group);
// The boats of `group`, in world order.
std::vector<Vechicle> boatsOfGroup(const SharedList<Vechicle>& boats, const QString& group);

// What the grid shows for one world, group and filter.
struct GridContent {
  enum class Kind { NoVehicles, NoFilteredVehicles, Cards };
  Kind kind = Kind::NoVehicles;
  std::vector<Vechicle> boats;  // the cards, for `Cards`
  bool routeButtons = false;
};
GridContent gridContent(const WorldLoop& world, const std::optional<QString>& group, const QString& filter);

// The two route commands of the grid's buttons.
enum class RouteMode { Auto, Random };

// Asks "ship_auto_route" or "ship_random_route"; on yes sends the group held
// by `selectedBoatGroupProvider` at that moment (all boats without one) on
// its way behind the wait dialog, then closes the question and the
// control-center dialog that holds `grid` (when it sits in one).
void confirmRoute(QWidget* grid, RouteMode mode);

// The compute worker's operation: {mode, group}; mode "auto" sends M98
// "last", "random" sends "random", the group "" for all boats. Any other mode
// makes no call and answers "".
QString callBackend(const QStringList& argument);

}  // namespace VehicleControlActions
