#pragma once

#include "models/record_types.h"

// The parts of one kind a boat could fit, with the store that holds them (`gGetInventoryOf...Equipment`).

struct EquipItem {
  OptInt ID;
  OptText Code;
  OptText Label;
  OptText Description;
  OptText Image;
  OptInt Quantity;
  OptInt Tier;

  static EquipItem fromJson(const JsonValue& object);
};

struct AvailableEquipment {
  OptText LocationCode;  // code of the store the parts come from
  OptText LocationLabel;
  OptInt MaxCapacity;  // an integer here
  OptReal CurrentCapacity;
  SharedList<EquipItem> Items;

  static AvailableEquipment fromJson(const JsonValue& object);
};

Shared<AvailableEquipment> availableEquipmentFromJson(const QString& text);
