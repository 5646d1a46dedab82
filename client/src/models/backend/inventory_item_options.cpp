/*
 * Builds the item-actions record from a JSON object. InventoryItemOptions::fromJson reads the flag
 * keys and a "melds" array whose entries have the shape Meld::fromJson reads.
 * inventoryItemOptionsFromJson starts from the whole answer text and gives a shared record.
 */
#include "models/backend/inventory_item_options.h"

#include "models/field_reader.h"

Meld Meld::fromJson(const JsonValue& object) {
  return readFields<Meld>(object, "Meld", "meldCode", &Meld::meldCode, "meldLabel", &Meld::meldLabel, "meldImageUrl",
                          &Meld::meldImageUrl, "meldDescription", &Meld::meldDescription, "isEnabled",
                          &Meld::isEnabled);
}

InventoryItemOptions InventoryItemOptions::fromJson(const JsonValue& object) {
  // Each key text is paired with the member it fills, so it must match the server's spelling
  // exactly, case included.
  return readFields<InventoryItemOptions>(
      object, "InventoryItemOptions", "isDroppable", &InventoryItemOptions::isDroppable, "isListable",
      &InventoryItemOptions::isListable, "isBidable", &InventoryItemOptions::isBidable, "IsRecycleable",
      &InventoryItemOptions::IsRecycleable, "isAutoReleaseSet", &InventoryItemOptions::isAutoReleaseSet, "isMeldable",
      &InventoryItemOptions::isMeldable, "isEquipable", &InventoryItemOptions::isEquipable, "melds",
      &InventoryItemOptions::melds, "isAutoReleasable", &InventoryItemOptions::isAutoReleasable);
}

Shared<InventoryItemOptions> inventoryItemOptionsFromJson(const QString& text) {
  return recordFromJsonText<InventoryItemOptions>(text, "InventoryItemOptions");
}
