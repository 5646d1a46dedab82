#pragma once

// The cells of the boat–city transfer: the two inventories and their
// capacities, kept for the process and loaded again at each opening. A load
// whose answer is no record (the library's "null") leaves the cell empty.
// Every change stores a new record, so the watchers redraw.

#include <QString>

#include "models/backend/inventory_content_data.h"
#include "models/game/inventory_capacity.h"
#include "models/providers/global_state.h"

class TransferInventoryNotifier : public Holder<Shared<InventoryContent>> {
 public:
  explicit TransferInventoryNotifier(StateContainer&) : Holder(nullptr) {}

  // The inventory of `location` (`gGetInventoryView`).
  void fillInventory(const QString& location);
  // Appends `item` with `quantity` units (its ID, code, label, description,
  // picture and tier; no XP, kind or volume).
  void addItem(const Item& item, qint64 quantity);
  // The first item of `code` gets `quantity` units; the calling thread then
  // pauses for 50 ms.
  void changeQty(const QString& code, qint64 quantity);
  // Every item of `code` goes.
  void removeItem(const QString& code);

 private:
  void storeItems(std::vector<Item> items);
};

class BoatDataNotifier final : public TransferInventoryNotifier {
 public:
  using TransferInventoryNotifier::TransferInventoryNotifier;
};
class CityDataNotifier final : public TransferInventoryNotifier {
 public:
  using TransferInventoryNotifier::TransferInventoryNotifier;
};

class CapacityNotifier final : public Holder<Shared<InventoryCapacity>> {
 public:
  explicit CapacityNotifier(StateContainer&) : Holder(nullptr) {}
  // The capacity of `location` (`gGetInventoryCapacity`).
  void loadCapacity(const QString& location);
};

inline const CellDef<BoatDataNotifier> boatInventoryProvider = holderCell<BoatDataNotifier>("boatInventoryProvider");
inline const CellDef<CityDataNotifier> cityInventoryProvider = holderCell<CityDataNotifier>("cityInventoryProvider");
inline const CellDef<CapacityNotifier> boatCapacityProvider = holderCell<CapacityNotifier>("boatCapacityProvider");
inline const CellDef<CapacityNotifier> cityCapacityProvider = holderCell<CapacityNotifier>("cityCapacityProvider");
