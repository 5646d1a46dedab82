#pragma once

#include "models/record_types.h"

// What a boat's radial menu offers now (`gGetVehicleOptions`). The screens test each flag for true, so an
// absent flag counts as not allowed.

struct EmbarkableRoute {
  OptText startPoint;
  OptText destinationPoint;  // sent to gBeginJourney with the vehicle code
  OptInt distance;
  OptText destinationName;  // shown in the embark question
  OptText startPointName;

  static EmbarkableRoute fromJson(const JsonValue& object);
};

struct VehicleOptions {
  OptBool canEquip;
  OptBool canOpenInventory;
  OptBool canEmbark;  // only then are embarkableRoutes offered
  OptBool canRepair;
  OptBool canPayForRepair;  // the price is asked for only when true
  OptBool canViewStats;
  OptInt maxHealth;
  OptInt currentHealth;
  SharedList<EmbarkableRoute> embarkableRoutes;

  static VehicleOptions fromJson(const JsonValue& object);
};

Shared<VehicleOptions> vehicleOptionsFromJson(const QString& text);
