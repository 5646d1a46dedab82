/*
 * Holds the decisions behind the boat grid and its route commands. `gridContent` runs the boats
 * through `filterBoats`. When a group is chosen it swaps them for `boatsOfGroup`, and it decides
 * on the route buttons from `validGroups` and the filtered boats. `confirmRoute` asks the
 * question, then runs `callBackend` through `ComputeHelper` and closes the dialogs when it
 * finishes.
 */
#include "widgets/game/control_center/vehicle_control_actions.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

#include "api/backend.h"
#include "models/providers/global_state.h"
#include "helper/boat_route_lenght.h"
#include "helper/compute_helper.h"
#include "models/codes.h"
#include "models/providers/error_provider.h"
#include "widgets/common_widgets/confirm_dialog.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/game/control_center/control_center_route.h"
#include "widgets/game/control_center/vehicle_control.h"
#include "widgets/kit/modal_route.h"

namespace VehicleControlActions {

namespace {

// An `anchoredAt` that is present but empty counts as not anchored.
bool isAnchoredSomewhere(const Vechicle& boat) { return boat.anchoredAt && !boat.anchoredAt->isEmpty(); }

template <class Keep>
std::vector<Vechicle> keep(const SharedList<Vechicle>& boats, Keep test) {
  std::vector<Vechicle> kept;
  if (!boats) return kept;
  std::copy_if(boats->begin(), boats->end(), std::back_inserter(kept), test);
  return kept;
}

}  // namespace

const std::array<QString, 6>& validGroups() {
  // Built once, on the first call, and shared after that.
  static const std::array<QString, 6> groups{toString(LocationCode::Al), toString(LocationCode::Cu),
                                             toString(LocationCode::Fe), toString(LocationCode::Ti),
                                             toString(LocationCode::X),  toString(LocationCode::Y)};
  return groups;
}

std::vector<Vechicle> filterBoats(const SharedList<Vechicle>& boats, const QString& filter) {
  const std::optional<BoatFilter> kind = boatFilterFromString(filter);
  // Filter text that is not recognised yields no boats, which `gridContent` then shows as the
  // no-filtered-vehicles text.
  if (!kind) return {};
  switch (*kind) {
    case BoatFilter::All:
      return keep(boats, [](const Vechicle&) { return true; });
    case BoatFilter::OnRoute:
      return keep(boats, [](const Vechicle& boat) { return boat.route != nullptr; });
    case BoatFilter::Anchored:
      return keep(boats, isAnchoredSomewhere);
  }
  return {};
}

bool belongsToGroup(const Vechicle& boat, const QString& group) {
  // Anchoring is checked first, so a boat anchored at the group counts even if it also has a
  // route.
  if (boat.anchoredAt && *boat.anchoredAt == group) return true;
  if (!boat.route) return false;
  const Route& route = *boat.route;
  // The boat's spot comes from the route's start, destination and distance done, cast to int. An
  // empty result means no map anchor, so the boat belongs to no group.
  const auto spot =
      BoatRouteHelper::boatLocation(route.startPoint.value_or(QString()), route.destinationPoint.value_or(QString()),
                                    static_cast<int>(route.distanceDone.value_or(0)));
  return spot && spot->anchorName == group;
}

std::vector<Vechicle> boatsOfGroup(const SharedList<Vechicle>& boats, const QString& group) {
  return keep(boats, [&group](const Vechicle& boat) { return belongsToGroup(boat, group); });
}

GridContent gridContent(const WorldLoop& world, const std::optional<QString>& group, const QString& filter) {
  GridContent content;
  if (!world.vechicles) return content;
  const std::vector<Vechicle> filtered = filterBoats(world.vechicles, filter);
  // A list that is present but empty also lands here, so `NoVehicles` appears only when the world
  // has no boat list at all.
  if (filtered.empty()) {
    content.kind = GridContent::Kind::NoFilteredVehicles;
    return content;
  }
  content.kind = GridContent::Kind::Cards;
  // A chosen group ignores the filter: its boats come from the whole list. The filter still
  // decides whether cards show at all, and whether the buttons show.
  content.boats = group ? boatsOfGroup(world.vechicles, *group) : filtered;
  const auto& groups = validGroups();
  const bool groupAllowed = !group || std::find(groups.begin(), groups.end(), *group) != groups.end();
  const bool someAnchored = std::any_of(filtered.begin(), filtered.end(),
                                        [](const Vechicle& boat) { return boat.isAnchored.value_or(false); });
  // Example: group "X" with one filtered boat whose `isAnchored` is true shows the buttons. A
  // group outside the six, or no anchored boat, hides them. Without a group only the anchored
  // check counts.
  content.routeButtons = groupAllowed && someAnchored;
  return content;
}

QString callBackend(const QStringList& argument) {
  // `value` gives "" for a missing entry, so a one-item list routes all boats.
  const QString mode = argument.value(0);
  const QString group = argument.value(1);
  auto& game = Backend::backendFacade().Game;
  if (mode == QLatin1String("random")) return game.gRandomRouteShips(group);
  if (mode == QLatin1String("auto")) return game.gAutoRouteShips(group);
  return QString();
}

void confirmRoute(QWidget* grid, RouteMode mode) {
  const bool automatic = mode == RouteMode::Auto;
  const QString question =
      appString(automatic ? QStringLiteral("ship_auto_route") : QStringLiteral("ship_random_route"));
  QPointer<ModalRoute> controlCenter = ControlCenterRoute::of(grid);
  showConfirmDialog(grid, question, [automatic, controlCenter](QWidget*, ModalRoute* dialog) {
    reported([&] {
      const std::optional<QString>& group = globalStateContainer().value(selectedBoatGroupProvider);
      const QStringList argument{automatic ? QStringLiteral("auto") : QStringLiteral("random"),
                                 group.value_or(QString())};
      // Both dialogs are held by `QPointer`, so `closeBoth` skips any dialog that has closed in
      // the meantime.
      QPointer<ModalRoute> question(dialog);
      // The routes' summary is not shown: the map draws the boats once the
      // library reports the world changed.
      auto closeBoth = [question, controlCenter] {
        if (question) question->close();
        if (controlCenter) controlCenter->close();
      };
      // Success and failure both close the two dialogs, and on failure the error text then goes to
      // `errorProvider`. Both callbacks run in `qApp`'s context, which is the UI thread.
      ComputeHelper::computeOperation(argument, &callBackend)
          .then(qApp, [closeBoth](const QString&) { closeBoth(); })
          .onFailed(qApp, [closeBoth](const ComputeError& error) {
            closeBoth();
            globalStateContainer().read(errorProvider).raiseErrorWithParams(QString::fromUtf8(error.what()));
          });
    });
  });
}

}  // namespace VehicleControlActions
