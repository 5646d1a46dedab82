#pragma once

// What a boat card of the control center shows and what its menu does: the
// texts of its face, the items of its radial menu, and the six actions
// (equipment, inventory, repair, paid repair, transfer, embark) with the
// refresh that follows their dialogs. Each action checks its flag from the
// boat's options first and does nothing when it is not set. Refusals of the
// library are shown through the error holder. UI thread only, except
// `beginJourney`, which runs on a compute worker.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

#include "models/game/vehicle_options.h"
#include "models/game/world_loop.h"

namespace BoatItemActions {

// The boat's options (M61); an answer that is no options record gives
// options with every flag unset, so the menu offers nothing.
Shared<VehicleOptions> readOptions(const QString& vehicle);
// Whether the world held now is a pirate's.
bool pirateWorld();

// Where the boat lies or left from, and where it is heading ("" when
// anchored). City codes show as codes; the two anchorages by their names.
QString locationText(const Vechicle& boat);
QString destinationText(const Vechicle& boat);
// The health bar's fill, 0 to 1: full when health exceeds the maximum; with
// no positive maximum, full when there is any health, else empty.
double healthFraction(OptInt health, OptInt maxHealth);
// `text` with the first `mark` replaced by `value` (later ones stay).
QString replaceFirst(QString text, const QString& mark, const QString& value);

// The boat pictures and cargo pictures of the card.
QString boatImage(bool pirate);
// The cargo picture and its height: mixed 22, fish 16, ore 16; "" for none.
struct CargoIcon {
  QString path;
  int height = 0;
};
CargoIcon cargoIcon(const Vechicle& boat);

enum class BoatAction { Equip, Inventory, Repair, PayRepair, Transfer, Embark };

// One item of the boat's radial menu.
struct BoatMenuEntry {
  BoatAction action = BoatAction::Equip;
  QString objectName;
  QString icon;  // "" for an embark destination the game does not know
  bool allowed = false;
  QString caption;           // shown in the centre while hovered
  QString destinationPoint;  // embark only
  QString destinationName;   // embark only
};

// The items in menu order: Equipment, Open inventory, Repair boat, Pay for
// repair, Transfer inventory, then one Embark item per embarkable route when
// embarking is allowed.
std::vector<BoatMenuEntry> getMenuItems(const Vechicle& boat, const VehicleOptions& options);
// The embark picture of a destination code; "" for any other code.
QString embarkIcon(const QString& destination);
// Whether the boat lies in a city, where its cargo can move to the city's store.
bool canTransfer(const Vechicle& boat);

// What a card hands an action: itself (dialogs open over it, and the
// control-center dialog it sits in is what some actions close), its boat,
// options and profession, and its refresh, run once an action's dialog has
// closed (skipped when the card is gone by then).
struct CardContext {
  QWidget* card = nullptr;
  Vechicle boat;
  Shared<VehicleOptions> options;
  bool pirate = false;
  std::function<void()> refresh;
};

// Runs the action of `entry` for the card.
void run(const CardContext& card, const BoatMenuEntry& entry);

// The refresh after a dialog: the world is read again (kept as it was when
// the answer cannot be read), the sea map is asked to redraw, and the boat's
// options are read again and returned.
Shared<VehicleOptions> updateWorldData(const QString& vehicle);

// The compute worker's operation: {vehicle, destination} to M78.
QString beginJourney(const QStringList& argument);

}  // namespace BoatItemActions
