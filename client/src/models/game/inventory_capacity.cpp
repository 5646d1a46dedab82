/*
 * Reads a store's capacity answer into an InventoryCapacity record.
 */
#include "models/game/inventory_capacity.h"

#include "models/field_reader.h"

// These keys, like the members, begin with a capital letter, unlike those of the other game
// records.
InventoryCapacity InventoryCapacity::fromJson(const JsonValue& object) {
  return readFields<InventoryCapacity>(object, "InventoryCapacity", "CurrentCapacity",
                                       &InventoryCapacity::CurrentCapacity, "MaxCapacity",
                                       &InventoryCapacity::MaxCapacity);
}

Shared<InventoryCapacity> inventoryCapacityFromJson(const QString& text) {
  return recordFromJsonText<InventoryCapacity>(text, "InventoryCapacity");
}
