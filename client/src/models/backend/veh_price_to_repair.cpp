/*
 * Reads the price of a repair from the answer text into a shared record.
 */
#include "models/backend/veh_price_to_repair.h"

#include "models/field_reader.h"

VehicleRepairPrice VehicleRepairPrice::fromJson(const JsonValue& object) {
  // total is read as sent; it is not worked out here from pricePerUnit and the gap between
  // currentHealth and maxHealth.
  return readFields<VehicleRepairPrice>(object, "VehicleRepairPrice", "currentHealth",
                                        &VehicleRepairPrice::currentHealth, "maxHealth", &VehicleRepairPrice::maxHealth,
                                        "pricePerUnit", &VehicleRepairPrice::pricePerUnit, "total",
                                        &VehicleRepairPrice::total);
}

Shared<VehicleRepairPrice> vehicleRepairPriceFromJson(const QString& text) {
  return recordFromJsonText<VehicleRepairPrice>(text, "VehicleRepairPrice");
}
