#pragma once

#include "models/ore_amounts.h"
#include "models/record_types.h"

// What a facility's radial menu offers now (`gGetFacilityOptions`).

// Ore amounts of an upgrade price or of what dismantling returns.
struct CostOfUpgrade : OreAmounts {
  static CostOfUpgrade fromJson(const JsonValue& object);
};

struct FacilityOptions {
  OptBool canDismantle;
  OptBool canUpgrade;
  OptBool canAssignNewWork;  // only then are the factory or research items fetched
  OptBool canCancelWork;
  OptBool canViewStats;
  OptBool canSetAutoWork;
  OptBool isAutoWorkSet;
  Shared<CostOfUpgrade> costOfUpgrade;
  Shared<CostOfUpgrade> dismantleGain;

  static FacilityOptions fromJson(const JsonValue& object);
};

Shared<FacilityOptions> facilityOptionsFromJson(const QString& text);
