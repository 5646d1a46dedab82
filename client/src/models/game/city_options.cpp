/*
 * Reads what a city allows and what each new facility costs. cityOptionsFromJson decodes the text
 * into CityOptions, whose three cost objects are each read as a CostOfAdding.
 */
#include "models/game/city_options.h"

#include "models/field_reader.h"

CostOfAdding CostOfAdding::fromJson(const JsonValue& object) {
  // CostOfAdding has no keys of its own; it takes the shared oreAmountKeys group of (key, field)
  // pairs.
  return readFields<CostOfAdding>(object, "CostOfAdding", oreAmountKeys);
}

CityOptions CityOptions::fromJson(const JsonValue& object) {
  // The can... flags take only true or false.
  return readFields<CityOptions>(
      object, "CityOptions", "canAddMine", &CityOptions::canAddMine, "canAddFactory", &CityOptions::canAddFactory,
      "canAddResearchCentre", &CityOptions::canAddResearchCentre, "canOpenInventory", &CityOptions::canOpenInventory,
      "canOpenMarket", &CityOptions::canOpenMarket, "costOfAddingMine", &CityOptions::costOfAddingMine,
      "costOfAddingFactory", &CityOptions::costOfAddingFactory, "costOfAddingResearchCentre",
      &CityOptions::costOfAddingResearchCentre);
}

Shared<CityOptions> cityOptionsFromJson(const QString& text) {
  return recordFromJsonText<CityOptions>(text, "CityOptions");
}
