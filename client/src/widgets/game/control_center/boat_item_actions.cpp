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
#include "widgets/moduls/inventory/inventory_list.h"
#include "widgets/navigation/active_menu.h"
#include "widgets/navigation/modal_route.h"

namespace BoatItemActions {

namespace {

StateContainer& cells() { return globalStateContainer(); }
auto& game() { return Backend::backendFacade().Game; }
void raise(const QString& description) { cells().read(errorProvider).raiseErrorWithParams(description); }
bool isSet(const OptBool& flag) { return flag.value_or(false); }
bool isAnchorage(const QString& code) {
  const auto place = locationCodeFromString(code);
  return place == LocationCode::X || place == LocationCode::Y;
}

// Runs `refresh` once `closed` has finished, unless the card is gone by then.
void refreshAfter(const Completion& closed, const CardContext& card) {
  closed.then(card.card, [refresh = card.refresh](const QVariant&) {
    if (refresh) guarded("boat card refresh", refresh);
  });
}

void openEquipment(const CardContext& card) {
  if (!isSet(card.options->canEquip)) return;
  refreshAfter(showBoatEquipDialog(card.card, card.boat.base->code.value_or(QString())), card);
}

void openInventory(const CardContext& card) {
  if (!isSet(card.options->canOpenInventory)) return;
  const QString code = card.boat.base->code.value_or(QString());
  if (ModalRoute* controlCenter = ControlCenterRoute::of(card.card)) controlCenter->close();
  FetchDataApi().getInventoryData(code);
  cells().write(cityProvider, std::optional<QString>(code));
  cells().write(activeMenuProvider, ActiveMenu::inventory);
  cells().write(canHideChatProvider, true);
  cells().write(chatHiddenProvider, true);
  cells().read(eventCountProvider).resetInventoryCount();
  cells().read(navigationProvider).setState(NavigationEvents::InventoryPageClickEvent);
}

// Asks `question`; yes closes the question, runs `command` and tells its
// outcome; whichever way the question closes, the card refreshes.
void confirmRepair(const CardContext& card, const QString& question, bool paid) {
  const QString code = card.boat.base->code.value_or(QString());
  const QString picture = boatImage(card.pirate);
  const Completion closed =
      showConfirmDialog(card.card, question, [code, picture, paid](QWidget* context, ModalRoute* dialog) {
        dialog->close();
        reported([&] {
          const QString answer = paid ? game().gStartPaidVehicleRepair(code) : game().gStartVehicleRepair(code);
          if (answer != QLatin1String("OK")) {
            raise(answer);
            return;
          }
          showEventDialog(context, appString(QStringLiteral("boat_repair_header")),
                          appString(QStringLiteral("boat_repair_content")), picture);
        });
      });
  refreshAfter(closed, card);
}

void openRepairPay(const CardContext& card) {
  if (!isSet(card.options->canPayForRepair)) return;
  const QString price = game().getPriceForVehicleRepair(card.boat.base->code.value_or(QString()));
  if (price.isEmpty() || !price.startsWith(QLatin1Char('{'))) {
    raise(price);
    return;
  }
  Shared<VehicleRepairPrice> parsed;
  try {
    parsed = vehicleRepairPriceFromJson(price);
  } catch (const std::exception&) {
    // A price that begins like a record but is none is the library's text.
    raise(price);
    return;
  }
  QString question = appString(QStringLiteral("boat_repair_pay_text"));
  const std::int64_t damage = parsed->maxHealth.value_or(0) - parsed->currentHealth.value_or(0);
  question = replaceFirst(question, QStringLiteral("#dmg"), QString::number(damage));
  question = replaceFirst(question, QStringLiteral("#price"), QString::number(parsed->total.value_or(0)));
  confirmRepair(card, question, true);
}

void openInventoryTransfer(const CardContext& card) {
  if (!canTransfer(card.boat)) return;
  const Completion closed = showInventoryTransferDialog(card.card, card.boat.base->code.value_or(QString()),
                                                        card.boat.anchoredAt.value_or(QString()));
  closed.then(card.card, [refresh = card.refresh](const QVariant&) {
    if (refresh) guarded("boat card refresh", refresh);
  });
}

// How many boats of the world held now lie anchored at `group`.
int anchoredIn(const QString& group) {
  const auto& world = cells().value(worldLoopProvider);
  if (!world || !world->vechicles) return 0;
  return static_cast<int>(std::count_if(world->vechicles->begin(), world->vechicles->end(),
                                        [&group](const Vechicle& boat) { return boat.anchoredAt == group; }));
}

void openEmbark(const CardContext& card, const BoatMenuEntry& entry) {
  if (!isSet(card.options->canEmbark)) return;
  const QString question =
      replaceFirst(appString(QStringLiteral("boat_embark_text")), QStringLiteral("$location"), entry.destinationName);
  const QStringList argument{card.boat.base->code.value_or(QString()), entry.destinationPoint};
  QPointer<ModalRoute> controlCenter = ControlCenterRoute::of(card.card);
  showConfirmDialog(card.card, question, [argument, controlCenter](QWidget*, ModalRoute* dialog) {
    dialog->close();
    ComputeHelper::computeOperation(argument, &beginJourney)
        .then(qApp,
              [controlCenter](const QString& answer) {
                if (answer != QLatin1String("OK")) {
                  raise(answer);
                  return;
                }
                const std::optional<QString>& group = cells().value(selectedBoatGroupProvider);
                if (group && anchoredIn(*group) <= 1 && controlCenter) controlCenter->close();
              })
        .onFailed(qApp, [](const ComputeError& error) { raise(QString::fromUtf8(error.what())); });
  });
}

}  // namespace

Shared<VehicleOptions> readOptions(const QString& vehicle) {
  try {
    return vehicleOptionsFromJson(game().gGetVehicleOptions(vehicle));
  } catch (const std::exception&) {
    return std::make_shared<const VehicleOptions>();
  }
}

bool pirateWorld() {
  const auto& world = cells().value(worldLoopProvider);
  return world && world->proffesion && professionFromString(world->proffesion->code) == Profession::Pirate;
}

QString locationText(const Vechicle& boat) {
  const bool anchored = isSet(boat.isAnchored);
  const QString code = anchored ? boat.anchoredAt.value_or(QString())
                                : (boat.route ? boat.route->startPoint.value_or(QString()) : QString());
  if (!isAnchorage(code)) return code;
  if (anchored) return boat.anchoringPointName.value_or(QString());
  return boat.route->startPointName.value_or(QString());
}

QString destinationText(const Vechicle& boat) {
  if (isSet(boat.isAnchored) || !boat.route) return QString();
  const QString code = boat.route->destinationPoint.value_or(QString());
  return isAnchorage(code) ? boat.route->destinationPointName.value_or(QString()) : code;
}

double healthFraction(OptInt health, OptInt maxHealth) {
  const std::int64_t have = health.value_or(0);
  const std::int64_t most = maxHealth.value_or(0);
  if (most <= 0) return have > 0 ? 1.0 : 0.0;
  if (have > most) return 1.0;
  return std::clamp(static_cast<double>(have) / static_cast<double>(most), 0.0, 1.0);
}

QString replaceFirst(QString text, const QString& mark, const QString& value) {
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
  if (fish && ore) return {QStringLiteral("assets/constructs/mixed-cargo.png"), 22};
  if (fish) return {QStringLiteral("assets/fishes/15-salmon.png"), 16};
  if (ore) return {QStringLiteral("assets/constructs/fe.png"), 16};
  return {};
}

QString embarkIcon(const QString& destination) {
  const auto place = locationCodeFromString(destination);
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
  return isSet(boat.isAnchored) && boat.anchoredAt && !isAnchorage(*boat.anchoredAt);
}

std::vector<BoatMenuEntry> getMenuItems(const Vechicle& boat, const VehicleOptions& options) {
  auto item = [](BoatAction action, const char* name, const char* on, const char* off, bool allowed,
                 const char* caption) {
    return BoatMenuEntry{action,  QString::fromLatin1(name),    QString::fromLatin1(allowed ? on : off),
                         allowed, QString::fromLatin1(caption), {},
                         {}};
  };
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
           "assets/icons/transfer-inventory-disabled.png", canTransfer(boat), "Transfer inventory"),
  };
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
  if (!card.card || !card.options || !card.boat.base) return;
  reported([&] {
    switch (entry.action) {
      case BoatAction::Equip:
        openEquipment(card);
        return;
      case BoatAction::Inventory:
        openInventory(card);
        return;
      case BoatAction::Repair:
        if (isSet(card.options->canRepair)) confirmRepair(card, appString(QStringLiteral("boat_repair_text")), false);
        return;
      case BoatAction::PayRepair:
        openRepairPay(card);
        return;
      case BoatAction::Transfer:
        openInventoryTransfer(card);
        return;
      case BoatAction::Embark:
        openEmbark(card, entry);
        return;
    }
  });
}

Shared<VehicleOptions> updateWorldData(const QString& vehicle) {
  try {
    cells().read(worldLoopProvider).replace(worldLoopFromJson(game().gGetWorld()));
  } catch (const std::exception&) {
    // The world held stays; the map's next check reads it again.
  }
  cells().write(localIsDirtyProvider, true);
  return readOptions(vehicle);
}

QString beginJourney(const QStringList& argument) {
  return Backend::backendFacade().Game.gBeginJourney(argument.value(0), argument.value(1));
}

}  // namespace BoatItemActions
