/*
 * Turns the JSON of a facility's menu options into a FacilityOptions record: each key is read into
 * the member after it, and both ore amounts go through CostOfUpgrade::fromJson with the shared ore
 * keys.
 */
#include "models/game/facility_options.h"

#include "models/field_reader.h"

CostOfUpgrade CostOfUpgrade::fromJson(const JsonValue& object) {
  return readFields<CostOfUpgrade>(object, "CostOfUpgrade", oreAmountKeys);
}

// The upgrade price and the dismantle yield are parsed by the same CostOfUpgrade reader.
FacilityOptions FacilityOptions::fromJson(const JsonValue& object) {
  return readFields<FacilityOptions>(
      object, "FacilityOptions", "canDismantle", &FacilityOptions::canDismantle, "canUpgrade",
      &FacilityOptions::canUpgrade, "canAssignNewWork", &FacilityOptions::canAssignNewWork, "canCancelWork",
      &FacilityOptions::canCancelWork, "canViewStats", &FacilityOptions::canViewStats, "canSetAutoWork",
      &FacilityOptions::canSetAutoWork, "isAutoWorkSet", &FacilityOptions::isAutoWorkSet, "costOfUpgrade",
      &FacilityOptions::costOfUpgrade, "dismantleGain", &FacilityOptions::dismantleGain);
}

Shared<FacilityOptions> facilityOptionsFromJson(const QString& text) {
  return recordFromJsonText<FacilityOptions>(text, "FacilityOptions");
}
