#pragma once

#include "models/record_types.h"

// The price of a paid repair (`getPriceForVehicleRepair`). Its caller parses the answer only when it starts
// with "{"; any other answer is an error text.

struct VehicleRepairPrice {
  OptInt currentHealth;
  OptInt maxHealth;
  OptInt pricePerUnit;  // price of one point of health
  OptInt total;         // price of the whole repair

  static VehicleRepairPrice fromJson(const JsonValue& object);
};

Shared<VehicleRepairPrice> vehicleRepairPriceFromJson(const QString& text);
