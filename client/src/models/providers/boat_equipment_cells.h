#pragma once

// The boat-equipment editor's five cells: the boat being fitted and the parts
// of each kind it could fit. They live for the whole process, keep the last
// boat's data after the editor closes, and are loaded again each time it
// opens. A load whose answer is no record leaves the cell empty (none), so a
// previous boat's data never stands for another's.

#include <QString>

#include "api/backend.h"
#include "models/providers/global_state.h"
#include "models/codes.h"
#include "models/game/available_equipment.h"
#include "models/game/world_loop.h"

// The boat (M87). `removeItem` takes a removed part off the held record
// without telling the watchers: the boat is read again right after.
class VehicleEquipNotifier final : public CellBase {
 public:
  using Value = Shared<Vechicle>;
  explicit VehicleEquipNotifier(StateContainer&) {}

  const Value& state() const;
  const Value& value() const { return state(); }
  void getBoat(const QString& vehicle);
  void removeItem(SlotType type, std::int64_t index, const QString& itemCode);

 private:
  Value m_state;
};

// The parts of one kind in the store of the city where the boat lies.
class EquipmentListNotifier : public Holder<Shared<AvailableEquipment>> {
 public:
  using Load = QString (*)(const QString& vehicle);
  void getEquipment(const QString& vehicle);

 protected:
  explicit EquipmentListNotifier(Load load) : Holder(nullptr), m_load(load) {}

 private:
  Load m_load;
};

class WeaponEquipNotifier final : public EquipmentListNotifier {
 public:
  explicit WeaponEquipNotifier(StateContainer&)
      : EquipmentListNotifier([](const QString& vehicle) {
          return Backend::backendFacade().Inventory.gGetInventoryOfWeaponEquipment(vehicle);
        }) {}
};
class HullEquipNotifier final : public EquipmentListNotifier {
 public:
  explicit HullEquipNotifier(StateContainer&)
      : EquipmentListNotifier([](const QString& vehicle) {
          return Backend::backendFacade().Inventory.gGetInventoryOfHullEquipment(vehicle);
        }) {}
};
class EngineEquipNotifier final : public EquipmentListNotifier {
 public:
  explicit EngineEquipNotifier(StateContainer&)
      : EquipmentListNotifier([](const QString& vehicle) {
          return Backend::backendFacade().Inventory.gGetInventoryOfEngineEquipment(vehicle);
        }) {}
};
// The expansion plates.
class CargoEquipNotifier final : public EquipmentListNotifier {
 public:
  explicit CargoEquipNotifier(StateContainer&)
      : EquipmentListNotifier([](const QString& vehicle) {
          return Backend::backendFacade().Inventory.gGetInventoryOfCargoEquipment(vehicle);
        }) {}
};

inline const CellDef<VehicleEquipNotifier> vehicleEquipProvider =
    holderCell<VehicleEquipNotifier>("vehicleEquipProvider");
inline const CellDef<WeaponEquipNotifier> weaponEquipProvider = holderCell<WeaponEquipNotifier>("weaponEquipProvider");
inline const CellDef<HullEquipNotifier> hullEquipProvider = holderCell<HullEquipNotifier>("hullEquipProvider");
inline const CellDef<EngineEquipNotifier> engineEquipProvider = holderCell<EngineEquipNotifier>("engineEquipProvider");
inline const CellDef<CargoEquipNotifier> cargoEquipProvider = holderCell<CargoEquipNotifier>("cargoEquipProvider");
