#pragma once

#include "models/record_types.h"

// The fill of one store, a boat's or a city's (`gGetInventoryCapacity`).

struct InventoryCapacity {
  OptReal CurrentCapacity;
  OptReal MaxCapacity;

  static InventoryCapacity fromJson(const JsonValue& object);
};

Shared<InventoryCapacity> inventoryCapacityFromJson(const QString& text);
