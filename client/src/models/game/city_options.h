#pragma once

#include "models/ore_amounts.h"
#include "models/record_types.h"

// What a city's radial menu offers now (`gGetCityOptions`).

// The ore price of building a facility.
struct CostOfAdding : OreAmounts {
  static CostOfAdding fromJson(const JsonValue& object);
};

struct CityOptions {
  OptBool canAddMine;
  OptBool canAddFactory;
  OptBool canAddResearchCentre;
  OptBool canOpenInventory;
  OptBool canOpenMarket;
  Shared<CostOfAdding> costOfAddingMine;
  Shared<CostOfAdding> costOfAddingFactory;
  Shared<CostOfAdding> costOfAddingResearchCentre;

  static CityOptions fromJson(const JsonValue& object);
};

Shared<CityOptions> cityOptionsFromJson(const QString& text);
