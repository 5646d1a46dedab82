/*
 * Loads and edits the boat-equipment cells: getBoat reads one vehicle and tells watchers,
 * removeItem drops a part from a copy, and getEquipment fills a parts cell through its subclass's
 * backend call.
 */
#include "models/providers/boat_equipment_cells.h"

#include <algorithm>

#include "helper/guard.h"

const VehicleEquipNotifier::Value& VehicleEquipNotifier::state() const {
  assertUiThread();
  return m_state;
}

// When attempt yields no value, the cell becomes an empty pointer before watchers are told.
void VehicleEquipNotifier::getBoat(const QString& vehicle) {
  // No record: the editor shows empty slots.
  m_state = attempt("boat load", [&] {
              return vehicleFromJson(Backend::backendFacade().Game.gLoadVehicle(vehicle));
            }).value_or(Value());
  notifyChanged();
}

namespace {

// `list` without the parts of `code` in slot `index`.
template <class Part>
SharedList<Part> without(const SharedList<Part>& list, std::int64_t index, const QString& code) {
  if (!list) return list;
  auto kept = std::make_shared<std::vector<Part>>();
  std::copy_if(list->begin(), list->end(), std::back_inserter(*kept), [&](const Part& part) {
    // A part goes only when it has a base and both code and slotId match; one without a base or
    // slotId is kept, and every match goes.
    const bool same = part.base && part.base->code == code && part.slotId == index;
    return !same;
  });
  return kept;
}

}  // namespace

void VehicleEquipNotifier::removeItem(SlotType type, std::int64_t index, const QString& itemCode) {
  assertUiThread();
  if (!m_state) return;
  // The held record is const, so the change is made on a copy whose lists are rebuilt, not edited.
  auto boat = std::make_shared<Vechicle>(*m_state);
  switch (type) {
    case SlotType::Weapon:
    // Ammo lives in the weapon list, so removing it filters weapons.
    case SlotType::Ammo:
      boat->weapons = without(boat->weapons, index, itemCode);
      break;
    case SlotType::Hull:
      boat->hullPlates = without(boat->hullPlates, index, itemCode);
      break;
    case SlotType::Expansion:
      boat->expansionPlates = without(boat->expansionPlates, index, itemCode);
      break;
    case SlotType::Engine:
    case SlotType::Radar:
      return;
  }
  m_state = std::move(boat);
}

void EquipmentListNotifier::getEquipment(const QString& vehicle) {
  // No record: the slot then tells that no part of the kind is at hand.
  replaceState(attempt("equipment load", [&] {
                 return availableEquipmentFromJson(m_load(vehicle));
               }).value_or(Shared<AvailableEquipment>()));
}
