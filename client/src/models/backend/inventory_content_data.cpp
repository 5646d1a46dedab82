/*
 * Holds the text table for InventoryType, the key-to-field mappings for an item and for an
 * inventory location, and copyWith. copyWith combines this record with a changes record over the
 * five listed fields and returns the result as a new shared record.
 */
#include "models/backend/inventory_content_data.h"

#include "models/field_reader.h"
#include "models/record_changes.h"

// Four names, each the upper-case text spelled exactly like its enumerator.
const InventoryEnumValues inventoryTypeValues{
    {QStringLiteral("EQUIPMENT"), InventoryType::EQUIPMENT},
    {QStringLiteral("FISH"), InventoryType::FISH},
    {QStringLiteral("SALVAGE"), InventoryType::SALVAGE},
    {QStringLiteral("RESOURCE"), InventoryType::RESOURCE},
};

const InventoryEnumValues& enumTable(InventoryType) { return inventoryTypeValues; }

// The five member pointers name the fields withChanges draws from this record and from changes;
// they are the same five fields fromJson reads.
Shared<InventoryContent> InventoryContent::copyWith(const InventoryContent& changes) const {
  // The result is made as a const record inside the shared pointer, so callers get it read-only.
  return std::make_shared<const InventoryContent>(
      withChanges(*this, changes, &InventoryContent::LocationCode, &InventoryContent::LocationLabel,
                  &InventoryContent::MaxCapacity, &InventoryContent::CurrentCapacity, &InventoryContent::Items));
}

Item Item::fromJson(const JsonValue& object) {
  // Ten keys, each starting with a capital letter, as the field names do.
  return readFields<Item>(object, "Item", "ID", &Item::ID, "Code", &Item::Code, "Label", &Item::Label, "Description",
                          &Item::Description, "Image", &Item::Image, "Quantity", &Item::Quantity, "Tier", &Item::Tier,
                          "XpValue", &Item::XpValue, "Type", &Item::Type, "Volume", &Item::Volume);
}

InventoryContent InventoryContent::fromJson(const JsonValue& object) {
  return readFields<InventoryContent>(object, "InventoryContent", "LocationCode", &InventoryContent::LocationCode,
                                      "LocationLabel", &InventoryContent::LocationLabel, "MaxCapacity",
                                      &InventoryContent::MaxCapacity, "CurrentCapacity",
                                      &InventoryContent::CurrentCapacity, "Items", &InventoryContent::Items);
}

Shared<InventoryContent> inventoryContentFromJson(const QString& text) {
  // Parses a single JSON object text, not an array, into one shared InventoryContent.
  return recordFromJsonText<InventoryContent>(text, "InventoryContent");
}
