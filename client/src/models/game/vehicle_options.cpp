/*
 * Parses a boat's menu options: six flags, the health pair and the list of routes the boat may set
 * out on, each route read by EmbarkableRoute::fromJson.
 */
#include "models/game/vehicle_options.h"

#include "models/field_reader.h"

// Each key is followed by the member it fills; renaming a key here changes which answer field
// lands in that member.
EmbarkableRoute EmbarkableRoute::fromJson(const JsonValue& object) {
  return readFields<EmbarkableRoute>(object, "EmbarkableRoute", "startPoint", &EmbarkableRoute::startPoint,
                                     "destinationPoint", &EmbarkableRoute::destinationPoint, "distance",
                                     &EmbarkableRoute::distance, "destinationName", &EmbarkableRoute::destinationName,
                                     "startPointName", &EmbarkableRoute::startPointName);
}

// maxHealth and currentHealth are read as integers beside the flags.
VehicleOptions VehicleOptions::fromJson(const JsonValue& object) {
  return readFields<VehicleOptions>(
      object, "VehicleOptions", "canEquip", &VehicleOptions::canEquip, "canOpenInventory",
      &VehicleOptions::canOpenInventory, "canEmbark", &VehicleOptions::canEmbark, "canRepair",
      &VehicleOptions::canRepair, "canPayForRepair", &VehicleOptions::canPayForRepair, "canViewStats",
      &VehicleOptions::canViewStats, "maxHealth", &VehicleOptions::maxHealth, "currentHealth",
      &VehicleOptions::currentHealth, "embarkableRoutes", &VehicleOptions::embarkableRoutes);
}

Shared<VehicleOptions> vehicleOptionsFromJson(const QString& text) {
  return recordFromJsonText<VehicleOptions>(text, "VehicleOptions");
}
