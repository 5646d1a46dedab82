#pragma once

#include "models/providers/global_state.h"
#include "models/backend/inventory_content_data.h"
#include "models/providers/record_holder.h"

// The inventory of one location; none until the first load.
class InventoryDataNotifier final : public RecordHolder<InventoryContent> {
 public:
  explicit InventoryDataNotifier(StateContainer&) {}
  // Nothing happens when given the very object already held.
  void fillInventory(Shared<InventoryContent> inventory) { fill(std::move(inventory)); }
};

inline const CellDef<InventoryDataNotifier> inventoryDataProvider =
    holderCell<InventoryDataNotifier>("inventoryDataProvider");
