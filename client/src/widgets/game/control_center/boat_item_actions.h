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

#include "helper/completion.h"
#include "models/game/vehicle_options.h"
#include "models/game/world_loop.h"

namespace BoatItemActions {

// The boat's options (M61); an answer that is no options record gives
// options with every flag unset, so the menu offers nothing.
Shared<VehicleOptions> readOptions(const QString& vehicle);
// Whether the world held now is a pirate's.
bool pirateWorld();
// The boat as the library has it now (M87); none when the answer is no boat.
Shared<Vechicle> currentBoat(const QString& vehicle);
// Whether the two records put the boat at the same place: anchored at the
// same anchorage, or under way on the same route.
bool samePlace(const Vechicle& one, const Vechicle& other);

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
// The same for a boat whose transfer item is active when `transferable`.
std::vector<BoatMenuEntry> getMenuItems(bool transferable, const VehicleOptions& options);
// The embark picture of a destination code; "" for any other code.
QString embarkIcon(const QString& destination);
// Whether the boat lies in a city, where its cargo can move to the city's store.
bool canTransfer(const Vechicle& boat);
// The same for a boat anchored (or not) at `place`.
bool canTransferAt(bool anchored, const QString& place);

// The commands the boat card and the sea map's boat share. Each opens its
// dialog over `context`; its completion finishes with true once the dialog
// has closed (however it closed), or at once with false when nothing opened.
// `onOk` runs after the library has answered the command with "OK". The
// callers check the options' flags before.
using OnOk = std::function<void()>;
// The boat-equipment editor.
Completion openEquipment(QWidget* context, const QString& vehicle);
// The inventory page of `location` (a boat's or a city's code): its
// inventory is loaded, the page's button lit, the chat may hide, the
// page's badge cleared and the page shown.
void openInventoryPage(const QString& location);
// Free repair: a yes/no question, then the repair and its notice.
Completion askRepair(QWidget* context, const QString& vehicle, bool pirate, OnOk onRepaired = {});
// Paid repair: the price first; a price that is no price record is reported
// and nothing opens; else the question with the damage and the price.
Completion askPaidRepair(QWidget* context, const QString& vehicle, bool pirate, OnOk onRepaired = {});
// The transfer between the boat's hold and the city's store.
Completion openTransfer(QWidget* context, const QString& vehicle, const QString& city);
// A journey to `destinationPoint`: the question names `destinationName`;
// yes starts the journey on a compute worker behind the wait dialog, and
// `answered` runs with whether the library said "OK" (a refusal is
// reported first).
Completion askEmbark(QWidget* context, const QString& vehicle, const QString& destinationPoint,
                     const QString& destinationName, std::function<void(bool ok)> answered = {});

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
