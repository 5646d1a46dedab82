/*
 * Turns the boat cell into slot specs for the editor and runs the editor's commands.
 * equipmentSlots reads the boat once and returns plain specs. openEquip looks up the part list of
 * the tapped kind and opens the picker, whose pick goes to callEquip. Each command goes through
 * refused: only an "OK" answer leads to the boat cell and, for fits and removals, the matching
 * part list being read again.
 */
#include "widgets/common_widgets/boat_equipment/boat_equipment_actions.h"

#include <QLocale>

#include <cmath>
#include <numeric>

#include "helper/string_helper.h"
#include "models/providers/global_state.h"
#include "models/providers/error_provider.h"
#include "models/providers/boat_equipment_cells.h"
#include "widgets/common_widgets/boat_equipment/slot_items_dialog.h"
#include "widgets/common_widgets/info_dialog.h"
#include "widgets/kit/shell_strings.h"

namespace BoatEquipmentActions {

namespace {

using Content = SlotSpec::Content;

QString number(const OptInt& value) { return QString::number(value.value_or(0)); }

QString ammoImage(AmmoType type) {
  return type == AmmoType::ArmorPiercing ? QStringLiteral("assets/constructs/armor-piercing-ammo.png")
                                         : QStringLiteral("assets/constructs/anti-infantry-ammo.png");
}

// An empty slot can be tapped to fit a part. It shows the add picture, and it has no item code, so
// it stays white; it has no cross.
SlotSpec emptySlot(SlotType type, std::int64_t index) {
  SlotSpec slot;
  slot.type = type;
  slot.index = index;
  slot.fits = true;
  slot.content = Content::Add;
  return slot;
}

// A slot holding a fitted part of `base` with `caption` under it.
SlotSpec partSlot(SlotType type, std::int64_t index, const Shared<Base>& base, const QString& caption, bool removable) {
  SlotSpec slot;
  slot.type = type;
  slot.index = index;
  slot.itemCode = base ? base->code.value_or(QString()) : QString();
  slot.image = base ? base->image.value_or(QString()) : QString();
  slot.fits = true;
  slot.showRemove = removable;
  slot.content = Content::Part;
  slot.caption = caption;
  return slot;
}

// Returns the first part whose slotId equals the 1-based slot `index`. It returns null when the
// list is absent or no part sits there.
template <class Part>
const Part* inSlot(const SharedList<Part>& parts, std::int64_t index) {
  if (!parts) return nullptr;
  for (const Part& part : *parts) {
    if (part.slotId == index) return &part;
  }
  return nullptr;
}

// Radars are shown, never fitted here: fits and showRemove stay false and index is 0. The picture
// is set either way, but only a fitted radar gets an item code, and with it the gold fill and the
// Picture face; otherwise the face is Nothing.
SlotSpec radarSlot(const OptBool& fitted, const char* code, const char* image) {
  SlotSpec slot;
  slot.type = SlotType::Radar;
  slot.index = 0;
  if (fitted.value_or(false)) slot.itemCode = QString::fromLatin1(code);
  slot.image = QString::fromLatin1(image);
  slot.content = slot.itemCode ? Content::Picture : Content::Nothing;
  return slot;
}

// Ammunition shares the weapon list. A radar has none, so openEquip does nothing for it and
// callEquip re-reads no list.
EquipmentListNotifier* listOf(SlotType type) {
  switch (type) {
    case SlotType::Weapon:
    case SlotType::Ammo:
      return &cells().read(weaponEquipProvider);
    case SlotType::Hull:
      return &cells().read(hullEquipProvider);
    case SlotType::Expansion:
      return &cells().read(cargoEquipProvider);
    case SlotType::Engine:
      return &cells().read(engineEquipProvider);
    case SlotType::Radar:
      return nullptr;
  }
  return nullptr;
}

QString noItemMessage(SlotType type) {
  switch (type) {
    case SlotType::Hull:
      return QStringLiteral("boat_equip_no_hull_plates");
    case SlotType::Expansion:
      return QStringLiteral("boat_equip_no_expansion_plates");
    case SlotType::Engine:
      return QStringLiteral("boat_equip_no_engine");
    default:
      return QStringLiteral("boat_equip_no_weapon");
  }
}

// Only the exact answer "OK" counts as success. Any other answer is handed to the error provider
// as the error's text, and the caller stops.
bool refused(const QString& answer) {
  if (answer == QLatin1String("OK")) return false;
  cells().read(errorProvider).raiseErrorWithParams(answer);
  return true;
}

auto& game() { return Backend::backendFacade().Game; }

}  // namespace

EquipmentSlots equipmentSlots(const Shared<Vechicle>& boat) {
  EquipmentSlots slots;
  // With no boat, an empty Vechicle is read instead, so every slot is built from absent lists.
  const Vechicle empty;
  const Vechicle& b = boat ? *boat : empty;
  // Slots are numbered 1 to 7, while the arrays start at 0: a weapon with slotId 3 lands in
  // weapons[2] with index 3.
  for (int i = 1; i <= slotsPerRow; ++i) {
    const auto at = static_cast<size_t>(i - 1);
    if (const Weapon* weapon = inSlot(b.weapons, i)) {
      // The caption is "+attack / accuracy"; for example, attack 5 and accuracy 0.75 give "+5 /
      // 0.75".
      slots.weapons[at] = partSlot(SlotType::Weapon, i, weapon->base,
                                   QLatin1Char('+') + number(weapon->attackPoints) + QStringLiteral(" / ") +
                                       formatReal(weapon->accuracy.value_or(0)),
                                   true);
      const AmmoType ammo = ammoTypeFromLoaded(weapon->ammoTypeLoaded);
      SlotSpec& loaded = slots.ammo[at];
      loaded.type = SlotType::Ammo;
      loaded.index = i;
      // The loaded kind's number becomes the item code, so a fitted weapon's ammunition slot is
      // always gold and tappable. A tap there switches the kind instead of opening a picker.
      loaded.itemCode = number(weapon->ammoTypeLoaded);
      loaded.image = ammoImage(ammo);
      loaded.fits = true;
      loaded.content = Content::Part;
      loaded.caption =
          loaded.image.contains(QLatin1String("armor-piercing")) ? QStringLiteral("AP") : QStringLiteral("AI");
    } else {
      // Without a weapon, the ammunition slot keeps its default face Nothing and fits false. It
      // shows an empty white box that ignores taps.
      slots.weapons[at] = emptySlot(SlotType::Weapon, i);
      slots.ammo[at].type = SlotType::Ammo;
      slots.ammo[at].index = i;
    }
    const HullPlate* plate = inSlot(b.hullPlates, i);
    slots.hull[at] =
        plate ? partSlot(SlotType::Hull, i, plate->base, QLatin1Char('+') + number(plate->defensePoints), true)
              : emptySlot(SlotType::Hull, i);
    const ExpansionPlate* expansion = inSlot(b.expansionPlates, i);
    slots.expansion[at] = expansion ? partSlot(SlotType::Expansion, i, expansion->base,
                                               QLatin1Char('+') + number(expansion->inventoryBonus), true)
                                    : emptySlot(SlotType::Expansion, i);
  }
  // A boat without an engine still has its engine slot, numbered 1.
  if (b.engine) {
    // The engine has no cross. Its caption is "Lvl " plus the base's level, or "Lvl 0" when the
    // engine has no base.
    slots.engine = partSlot(
        SlotType::Engine, b.engine->slotId.value_or(1), b.engine->base,
        QStringLiteral("Lvl ") + (b.engine->base ? number(b.engine->base->level) : QStringLiteral("0")), false);
  } else {
    slots.engine = emptySlot(SlotType::Engine, 1);
  }
  slots.fishRadar = radarSlot(b.hashFishRaddar, "fish-radar", "assets/constructs/res-fish-radar.png");
  slots.shipRadar = radarSlot(b.hashShipRaddar, "ship-radar", "assets/constructs/res-ship-radar.png");
  return slots;
}

// Missing attack points add 0: 3, 4 and an absent value sum to 7.
std::int64_t getAttackPower(const SharedList<Weapon>& weapons) {
  if (!weapons) return 0;
  return std::accumulate(weapons->begin(), weapons->end(), std::int64_t{0},
                         [](std::int64_t sum, const Weapon& weapon) { return sum + weapon.attackPoints.value_or(0); });
}

QString formatReal(double value) { return StringHelper::shortestDecimal(value); }

QString speedText(const Shared<Vechicle>& boat) {
  if (!boat || !boat->engine || !boat->engine->speedModifier) return QString();
  return formatReal(*boat->engine->speedModifier);
}

// Fires the five reads one after the other. The editor watches only the boat cell; openEquip looks
// up a list's state at the tap.
void loadAll(const QString& vehicle) {
  cells().read(vehicleEquipProvider).getBoat(vehicle);
  cells().read(cargoEquipProvider).getEquipment(vehicle);
  cells().read(engineEquipProvider).getEquipment(vehicle);
  cells().read(hullEquipProvider).getEquipment(vehicle);
  cells().read(weaponEquipProvider).getEquipment(vehicle);
}

// Uses the list's current state without asking for it again. With no state or no Items, the notice
// is shown. A present but empty Items still opens the picker, with no tiles. The pick callback
// holds the vehicle by value.
void openEquip(QWidget* context, const QString& vehicle, SlotType type, std::int64_t index) {
  EquipmentListNotifier* list = listOf(type);
  if (!list) return;
  const Shared<AvailableEquipment>& available = list->state();
  if (!available || !available->Items) {
    showInfoDialog(context, appString(QStringLiteral("boat_equip_no_item_header")), appString(noItemMessage(type)));
    return;
  }
  showSlotItemsDialog(
      context, available, index, type,
      [vehicle](SlotType picked, std::int64_t at, const QString& code) { callEquip(vehicle, picked, at, code); });
}

// On success, the boat is read again first, then the list of the fitted kind.
void callEquip(const QString& vehicle, SlotType type, std::int64_t index, const QString& itemCode) {
  if (refused(game().gEquipVehicleSlot(vehicle, toString(type), QString::number(index), itemCode))) return;
  cells().read(vehicleEquipProvider).getBoat(vehicle);
  if (EquipmentListNotifier* list = listOf(type)) list->getEquipment(vehicle);
}

// Order on success: the kind's list is re-read, the boat notifier drops the part through
// removeItem, and then the boat is read again.
void callUnEquip(const QString& vehicle, SlotType type, std::int64_t index, const QString& itemCode) {
  if (refused(game().gUnEquipVehicleSlot(vehicle, toString(type), QString::number(index), itemCode))) return;
  if (EquipmentListNotifier* list = listOf(type)) list->getEquipment(vehicle);
  VehicleEquipNotifier& boat = cells().read(vehicleEquipProvider);
  boat.removeItem(type, index, itemCode);
  boat.getBoat(vehicle);
}

// Works from the boat cell as it stands; with no boat or no weapon at `index`, it returns without
// a command. Any loaded kind other than armor-piercing switches to armor-piercing. The new kind's
// name goes as the item code of an Ammo fit, and only the boat is read again.
void changeAmmoType(const QString& vehicle, std::int64_t index) {
  const Shared<Vechicle>& boat = cells().value(vehicleEquipProvider);
  const Weapon* weapon = boat ? inSlot(boat->weapons, index) : nullptr;
  if (!weapon) return;
  const AmmoType next = ammoTypeFromLoaded(weapon->ammoTypeLoaded) == AmmoType::ArmorPiercing ? AmmoType::AntiInfantry
                                                                                              : AmmoType::ArmorPiercing;
  if (refused(game().gEquipVehicleSlot(vehicle, toString(SlotType::Ammo), QString::number(index), toString(next))))
    return;
  cells().read(vehicleEquipProvider).getBoat(vehicle);
}

}  // namespace BoatEquipmentActions
