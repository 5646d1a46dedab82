/*
 * Reads the parts a boat could fit from one store's native answer. availableEquipmentFromJson
 * decodes the text and reads its root object as AvailableEquipment, whose Items array is read
 * element by element as EquipItem records. A value of the wrong kind throws RecordParseError, so
 * no part-read record is returned.
 */
#include "models/game/available_equipment.h"

#include "models/field_reader.h"

EquipItem EquipItem::fromJson(const JsonValue& object) {
  return readFields<EquipItem>(object, "EquipItem", "ID", &EquipItem::ID, "Code", &EquipItem::Code, "Label",
                               &EquipItem::Label, "Description", &EquipItem::Description, "Image", &EquipItem::Image,
                               "Quantity", &EquipItem::Quantity, "Tier", &EquipItem::Tier);
}

AvailableEquipment AvailableEquipment::fromJson(const JsonValue& object) {
  // MaxCapacity takes only a JSON integer, while CurrentCapacity takes any number; a missing or
  // null Items leaves the list absent.
  return readFields<AvailableEquipment>(object, "AvailableEquipment", "LocationCode", &AvailableEquipment::LocationCode,
                                        "LocationLabel", &AvailableEquipment::LocationLabel, "MaxCapacity",
                                        &AvailableEquipment::MaxCapacity, "CurrentCapacity",
                                        &AvailableEquipment::CurrentCapacity, "Items", &AvailableEquipment::Items);
}

// A root that is not a JSON object throws.
Shared<AvailableEquipment> availableEquipmentFromJson(const QString& text) {
  return recordFromJsonText<AvailableEquipment>(text, "AvailableEquipment");
}
