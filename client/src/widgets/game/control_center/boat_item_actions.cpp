/*
 * Gives the boat card and the boat menu their data and their actions, as free functions over the
 * game library reached through Backend and the application state held in cells(). The read side
 * turns library text into options and boat records, and turns records into places, a health
 * fraction, icons and the list of menu entries. The run side checks an entry's flag again, opens
 * the matching dialog or page, and, for dialogs that opened, calls the card's refresh once they
 * close. Dialog helpers return a Completion that is true once a dialog that opened has closed, and
 * refreshAfter relies on that to decide whether to refresh.
 */
#include "widgets/game/control_center/boat_item_actions.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

#include "api/backend.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/global_state.h"
#include "helper/compute_helper.h"
#include "helper/guard.h"
#include "models/codes.h"
#include "models/backend/veh_price_to_repair.h"
#include "models/providers/chat_provider.h"
#include "models/providers/error_provider.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/bloc_navigation_bloc/navigation_bloc.h"
#include "widgets/common_widgets/boat_equipment/boat_equip_dialog.h"
#include "widgets/common_widgets/boat_inventory_transfer/boat_inventory_transfer_dialog.h"
#include "widgets/common_widgets/confirm_dialog.h"
#include "widgets/common_widgets/event_dialog.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/game/control_center/control_center_route.h"
#include "widgets/game/control_center/vehicle_control.h"
#include "widgets/game/sea_map/sea_map.h"
#include "models/providers/page_location_cells.h"
#include "widgets/kit/modal_route.h"

namespace BoatItemActions {

namespace {

auto& game() { return Backend::backendFacade().Game; }
// Library answers that are not "OK" or a record are passed on as they are, as the error
// description.
void raise(const QString& description) { cells().read(errorProvider).raiseErrorWithParams(description); }
bool isSet(const OptBool& flag) { return flag.value_or(false); }
// Only the two codes X and Y count here. Boats at such places show a stored name instead of the
// code.
bool isAnchorage(const QString& code) {
  const auto place = locationCodeFromString(code);
  return place == LocationCode::X || place == LocationCode::Y;
}

// Runs `refresh` once `closed` has finished with a dialog that opened,
// unless the card is gone by then.
void refreshAfter(const Completion& closed, const CardContext& card) {
  // The card is the continuation's context, so the refresh is dropped once the card is destroyed,
  // and it only runs for a value of true.
  closed.then(card.card, [refresh = card.refresh](const QVariant& opened) {
    if (opened.toBool() && refresh) guarded("boat card refresh", refresh);
  });
}

// Dereferences base without a check; run checks base before any action reaches here.
QString codeOf(const CardContext& card) { return card.boat.base->code.value_or(QString()); }

// The completion of a dialog that opened: true once it has closed.
Completion opened(const Completion& closed) {
  Completion done;
  // Whatever value the dialog's own completion carries, the result is true, which is what
  // refreshAfter waits for.
  closed.then([done](const QVariant&) { done.complete(true); });
  return done;
}

// Asks `question`; yes closes the question, runs the repair and tells its
// outcome.
Completion confirmRepair(QWidget* context, const QString& vehicle, bool pirate, const QString& question, bool paid,
                         const OnOk& onRepaired) {
  const QString picture = boatImage(pirate);
  return opened(
      showConfirmDialog(context, question, [vehicle, picture, paid, onRepaired](QWidget* from, ModalRoute* dialog) {
        // The question is closed before the library call, so the event dialog opens over the page
        // and not over the question.
        dialog->close();
        reported([&] {
          const QString answer = paid ? game().gStartPaidVehicleRepair(vehicle) : game().gStartVehicleRepair(vehicle);
          // Only the exact text "OK" counts as success; anything else is shown as an error and
          // onRepaired does not run.
          if (answer != QLatin1String("OK")) {
            raise(answer);
            return;
          }
          showEventDialog(from, appString(QStringLiteral("boat_repair_header")),
                          appString(QStringLiteral("boat_repair_content")), picture);
          if (onRepaired) onRepaired();
        });
      }));
}

// How many boats of the world held now lie anchored at `group`.
int anchoredIn(const QString& group) {
  // Boats are counted in the world held in the state; with no world or no boat list the count is
  // 0.
  const auto& world = cells().value(worldLoopProvider);
  if (!world || !world->vechicles) return 0;
  return static_cast<int>(std::count_if(world->vechicles->begin(), world->vechicles->end(),
                                        [&group](const Vechicle& boat) { return boat.anchoredAt == group; }));
}

}  // namespace

Completion openEquipment(QWidget* context, const QString& vehicle) {
  return opened(showBoatEquipDialog(context, vehicle));
}

void openInventoryPage(const QString& location) {
  // The inventory data is requested before the page state is written and the navigation event is
  // sent last.
  FetchDataApi().getInventoryData(location);
  cells().write(cityProvider, std::optional<QString>(location));
  cells().write(activeMenuProvider, ActiveMenu::inventory);
  cells().write(canHideChatProvider, true);
  cells().write(chatHiddenProvider, true);
  cells().read(eventCountProvider).resetInventoryCount();
  cells().read(navigationProvider).setState(NavigationEvents::InventoryPageClickEvent);
}

Completion askRepair(QWidget* context, const QString& vehicle, bool pirate, OnOk onRepaired) {
  return confirmRepair(context, vehicle, pirate, appString(QStringLiteral("boat_repair_text")), false, onRepaired);
}

Completion askPaidRepair(QWidget* context, const QString& vehicle, bool pirate, OnOk onRepaired) {
  const QString price = game().getPriceForVehicleRepair(vehicle);
  // A price that is empty or does not start with '{' is the library's message, not a record.
  if (price.isEmpty() || !price.startsWith(QLatin1Char('{'))) {
    raise(price);
    return Completion::done(false);
  }
  const std::optional<Shared<VehicleRepairPrice>> parsed =
      attempt("repair price", [&] { return vehicleRepairPriceFromJson(price); });
  if (!parsed || !*parsed) {
    // A price that begins like a record but is none is the library's text.
    raise(price);
    return Completion::done(false);
  }
  QString question = appString(QStringLiteral("boat_repair_pay_text"));
  const VehicleRepairPrice& repair = **parsed;
  // The damage is the missing health: max 100 and current 70 put 30 in place of "#dmg". The
  // record's total replaces "#price".
  const std::int64_t damage = repair.maxHealth.value_or(0) - repair.currentHealth.value_or(0);
  question = replaceFirst(question, QStringLiteral("#dmg"), QString::number(damage));
  question = replaceFirst(question, QStringLiteral("#price"), QString::number(repair.total.value_or(0)));
  return confirmRepair(context, vehicle, pirate, question, true, onRepaired);
}

Completion openTransfer(QWidget* context, const QString& vehicle, const QString& city) {
  return opened(showInventoryTransferDialog(context, vehicle, city));
}

Completion askEmbark(QWidget* context, const QString& vehicle, const QString& destinationPoint,
                     const QString& destinationName, std::function<void(bool ok)> answered) {
  const QString question =
      replaceFirst(appString(QStringLiteral("boat_embark_text")), QStringLiteral("$location"), destinationName);
  // The vehicle and destination go as one list because beginJourney reads them back by position 0
  // and 1.
  const QStringList argument{vehicle, destinationPoint};
  return opened(showConfirmDialog(context, question, [argument, answered](QWidget*, ModalRoute* dialog) {
    dialog->close();
    const auto tell = [answered](bool ok) {
      // answered is optional, and any exception it throws is handled by guarded.
      if (answered) guarded("embark answered", [&] { answered(ok); });
    };
    // The journey call runs through ComputeHelper with qApp as the context of both continuations.
    // A failure and a non-"OK" answer both raise an error and answer false.
    ComputeHelper::computeOperation(argument, &beginJourney)
        .then(qApp,
              [tell](const QString& answer) {
                const bool ok = answer == QLatin1String("OK");
                if (!ok) raise(answer);
                tell(ok);
              })
        .onFailed(qApp, [tell](const ComputeError& error) {
          raise(QString::fromUtf8(error.what()));
          tell(false);
        });
  }));
}

namespace {

void runEmbark(const CardContext& card, const BoatMenuEntry& entry) {
  // The control center is captured before asking, because the card itself may be gone by the time
  // the journey answers.
  QPointer<ModalRoute> controlCenter = ControlCenterRoute::of(card.card);
  askEmbark(card.card, codeOf(card), entry.destinationPoint, entry.destinationName, [controlCenter](bool ok) {
    if (!ok) return;
    const std::optional<QString>& group = cells().value(selectedBoatGroupProvider);
    // Once the selected group holds at most one anchored boat in the held world, the control
    // center closes after a successful embark.
    if (group && anchoredIn(*group) <= 1 && controlCenter) controlCenter->close();
  });
}

void runInventory(const CardContext& card) {
  // The control center is closed before the inventory page opens, so the page is not left under
  // it.
  if (ModalRoute* controlCenter = ControlCenterRoute::of(card.card)) controlCenter->close();
  openInventoryPage(codeOf(card));
}

}  // namespace

Shared<VehicleOptions> readOptions(const QString& vehicle) {
  const std::optional<Shared<VehicleOptions>> options =
      attempt("boat options", [&] { return vehicleOptionsFromJson(game().gGetVehicleOptions(vehicle)); });
  // Never returns null: a failed read or parse gives empty options, so callers may dereference it
  // and every flag reads as unset.
  return options && *options ? *options : std::make_shared<const VehicleOptions>();
}

Shared<Vechicle> currentBoat(const QString& vehicle) {
  const std::optional<Shared<Vechicle>> boat =
      attempt("boat record", [&] { return vehicleFromJson(game().gLoadVehicle(vehicle)); });
  // A record without a base counts as none, since code and label come from it.
  return boat && *boat && (*boat)->base ? *boat : nullptr;
}

bool samePlace(const Vechicle& one, const Vechicle& other) {
  const auto route = [](const Vechicle& boat) {
    return boat.route ? std::pair{boat.route->startPoint, boat.route->destinationPoint}
                      : std::pair{std::optional<QString>(), std::optional<QString>()};
  };
  // Places match when anchoring, anchor place, having a route and the route's two ends all agree.
  // Two boats without a route both give a pair of empty optionals.
  return isSet(one.isAnchored) == isSet(other.isAnchored) && one.anchoredAt == other.anchoredAt &&
         static_cast<bool>(one.route) == static_cast<bool>(other.route) && route(one) == route(other);
}

bool pirateWorld() {
  const auto& world = cells().value(worldLoopProvider);
  return world && world->proffesion && professionFromString(world->proffesion->code) == Profession::Pirate;
}

QString locationText(const Vechicle& boat) {
  const bool anchored = isSet(boat.isAnchored);
  // Anchored boats use the anchor code; boats under way use the route's start; with neither the
  // text is empty.
  const QString code = anchored ? boat.anchoredAt.value_or(QString())
                                : (boat.route ? boat.route->startPoint.value_or(QString()) : QString());
  if (!isAnchorage(code)) return code;
  if (anchored) return boat.anchoringPointName.value_or(QString());
  return boat.route->startPointName.value_or(QString());
}

QString destinationText(const Vechicle& boat) {
  // Empty while anchored or without a route, which is also when boatFace skips it.
  if (isSet(boat.isAnchored) || !boat.route) return QString();
  const QString code = boat.route->destinationPoint.value_or(QString());
  return isAnchorage(code) ? boat.route->destinationPointName.value_or(QString()) : code;
}

double healthFraction(OptInt health, OptInt maxHealth) {
  const std::int64_t have = health.value_or(0);
  const std::int64_t most = maxHealth.value_or(0);
  // With no positive max, any health gives a full bar and none an empty one. 120 of 100 is also
  // full, 30 of 100 gives 0.3, and negative health clamps to 0.
  if (most <= 0) return have > 0 ? 1.0 : 0.0;
  if (have > most) return 1.0;
  return std::clamp(static_cast<double>(have) / static_cast<double>(most), 0.0, 1.0);
}

QString replaceFirst(QString text, const QString& mark, const QString& value) {
  // Only the first mark is replaced; a text without the mark comes back unchanged.
  const qsizetype at = text.indexOf(mark);
  if (at >= 0) text.replace(at, mark.size(), value);
  return text;
}

QString boatImage(bool pirate) {
  return pirate ? QStringLiteral("assets/constructs/13-pirate-boat.png")
                : QStringLiteral("assets/constructs/13-fishing-boat.png");
}

CargoIcon cargoIcon(const Vechicle& boat) {
  const bool fish = isSet(boat.hasFish);
  const bool ore = isSet(boat.hasResource);
  // Fish and ore together get the taller mixed icon, 22 instead of 16; with neither the icon is
  // default-constructed.
  if (fish && ore) return {QStringLiteral("assets/constructs/mixed-cargo.png"), 22};
  if (fish) return {QStringLiteral("assets/fishes/15-salmon.png"), 16};
  if (ore) return {QStringLiteral("assets/constructs/fe.png"), 16};
  return {};
}

QString embarkIcon(const QString& destination) {
  const auto place = locationCodeFromString(destination);
  // Codes that do not parse and SatLake give no icon.
  if (!place) return QString();
  switch (*place) {
    case LocationCode::Al:
      return QStringLiteral("assets/icons/CanEmbarkAlderon.png");
    case LocationCode::Fe:
      return QStringLiteral("assets/icons/CanEmbarkFengxiang.png");
    case LocationCode::Cu:
      return QStringLiteral("assets/icons/CanEmbarkCudworth.png");
    case LocationCode::Ti:
      return QStringLiteral("assets/icons/CanEmbarkTijuana.png");
    case LocationCode::X:
      return QStringLiteral("assets/icons/CanEmbarkBeachBar.png");
    case LocationCode::Y:
      return QStringLiteral("assets/icons/CanEmbarkLighthouse.png");
    case LocationCode::SatLake:
      return QString();
  }
  return QString();
}

bool canTransfer(const Vechicle& boat) {
  return canTransferAt(isSet(boat.isAnchored), boat.anchoredAt.value_or(QString()));
}

std::vector<BoatMenuEntry> getMenuItems(const Vechicle& boat, const VehicleOptions& options) {
  return getMenuItems(canTransfer(boat), options);
}

// Transfer needs a boat anchored at a named place that is not one of the two codes isAnchorage
// accepts.
bool canTransferAt(bool anchored, const QString& place) { return anchored && !place.isEmpty() && !isAnchorage(place); }

std::vector<BoatMenuEntry> getMenuItems(bool transferable, const VehicleOptions& options) {
  auto item = [](BoatAction action, const char* name, const char* on, const char* off, bool allowed,
                 const char* caption) {
    // allowed chooses between the on and off icon and is stored in the entry; embark's destination
    // fields stay empty here.
    return BoatMenuEntry{action,  QString::fromLatin1(name),    QString::fromLatin1(allowed ? on : off),
                         allowed, QString::fromLatin1(caption), {},
                         {}};
  };
  // The five fixed entries always come first, in this order, whether allowed or not.
  std::vector<BoatMenuEntry> items{
      item(BoatAction::Equip, "boatMenuEquip", "assets/icons/CanEquip.png", "assets/icons/CanEquip-non-active.png",
           isSet(options.canEquip), "Equipment"),
      item(BoatAction::Inventory, "boatMenuInventory", "assets/icons/inventory-non-active.png",
           "assets/icons/CanInventory-disabled.png", isSet(options.canOpenInventory), "Open\ninventory"),
      item(BoatAction::Repair, "boatMenuRepair", "assets/icons/CanRepair.png", "assets/icons/CanRepair-non-active.png",
           isSet(options.canRepair), "Repair boat"),
      item(BoatAction::PayRepair, "boatMenuPayRepair", "assets/icons/CanPayForRepair.png",
           "assets/icons/CanPayForRepair-non-active.png", isSet(options.canPayForRepair), "Pay for\nrepair"),
      item(BoatAction::Transfer, "boatMenuTransfer", "assets/icons/transfer-inventory.png",
           "assets/icons/transfer-inventory-disabled.png", transferable, "Transfer inventory"),
  };
  // Embark entries are appended, one for each route, only when canEmbark is set. Each is allowed,
  // and its object name ends with its destination point.
  if (isSet(options.canEmbark) && options.embarkableRoutes) {
    for (const EmbarkableRoute& route : *options.embarkableRoutes) {
      const QString point = route.destinationPoint.value_or(QString());
      const QString name = route.destinationName.value_or(QString());
      items.push_back(BoatMenuEntry{BoatAction::Embark, QStringLiteral("boatMenuEmbark_") + point, embarkIcon(point),
                                    true, QStringLiteral("Embark ") + name, point, name});
    }
  }
  return items;
}

void run(const CardContext& card, const BoatMenuEntry& entry) {
  // A destroyed card, missing options or a boat without base ends the run silently.
  if (!card.card || !card.options || !card.boat.base) return;
  const VehicleOptions& options = *card.options;
  reported([&] {
    switch (entry.action) {
      case BoatAction::Equip:
        // Each action checks its flag again at run time, so an entry from a menu built earlier
        // cannot run what the current options forbid.
        if (isSet(options.canEquip)) refreshAfter(openEquipment(card.card, codeOf(card)), card);
        return;
      case BoatAction::Inventory:
        if (isSet(options.canOpenInventory)) runInventory(card);
        return;
      case BoatAction::Repair:
        if (isSet(options.canRepair)) refreshAfter(askRepair(card.card, codeOf(card), card.pirate), card);
        return;
      case BoatAction::PayRepair:
        // The card asks for the paid repair's flag alone.
        if (isSet(options.canPayForRepair)) refreshAfter(askPaidRepair(card.card, codeOf(card), card.pirate), card);
        return;
      case BoatAction::Transfer:
        // Transfer is checked against the boat's anchoring, not the options, matching how
        // getMenuItems enabled it.
        if (canTransfer(card.boat)) {
          refreshAfter(openTransfer(card.card, codeOf(card), card.boat.anchoredAt.value_or(QString())), card);
        }
        return;
      case BoatAction::Embark:
        // Inventory and embark use no refreshAfter: inventory leaves the card's page and embark
        // closes the control center itself.
        if (isSet(options.canEmbark)) runEmbark(card, entry);
        return;
    }
  });
}

Shared<VehicleOptions> updateWorldData(const QString& vehicle) {
  // A world that cannot be read leaves the one held; the map's next check reads it again.
  guarded("world reload", [] { cells().read(worldLoopProvider).replace(worldLoopFromJson(game().gGetWorld())); });
  // The state is marked dirty even when the world read failed, and the options are read again
  // either way.
  cells().write(localIsDirtyProvider, true);
  return readOptions(vehicle);
}

QString beginJourney(const QStringList& argument) {
  // QStringList::value gives an empty string for a missing position, so a short list reaches the
  // library as empty arguments.
  return Backend::backendFacade().Game.gBeginJourney(argument.value(0), argument.value(1));
}

}  // namespace BoatItemActions
