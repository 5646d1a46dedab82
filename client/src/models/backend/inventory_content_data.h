#pragma once

#include "models/enum_values.h"
#include "models/record_types.h"

// The contents of one inventory location, a city or a boat (`gGetInventoryView`).

// The kind of an inventory item.
enum class InventoryType { EQUIPMENT, FISH, SALVAGE, RESOURCE };

using InventoryEnumValues = EnumValues<InventoryType>;
extern const InventoryEnumValues inventoryTypeValues;
const InventoryEnumValues& enumTable(InventoryType);

// One inventory item.
struct Item {
  OptInt ID;
  OptText Code;  // asset code: the argument of the item commands
  OptText Label;
  OptText Description;  // may hold the placeholder "#VOL#"
  OptText Image;
  OptInt Quantity;
  OptInt Tier;
  OptInt XpValue;
  std::optional<InventoryType> Type;  // absent for a text not in inventoryTypeValues
  OptReal Volume;

  static Item fromJson(const JsonValue& object);
};

struct InventoryContent {
  OptText LocationCode;
  OptText LocationLabel;
  OptReal MaxCapacity;
  OptReal CurrentCapacity;
  SharedList<Item> Items;

  static InventoryContent fromJson(const JsonValue& object);

  // Always a new record: the present fields of `changes` put in, the others
  // (the `Items` list included) shared with this one. A field cannot be cleared.
  Shared<InventoryContent> copyWith(const InventoryContent& changes) const;
};

Shared<InventoryContent> inventoryContentFromJson(const QString& text);
