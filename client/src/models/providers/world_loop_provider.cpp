#include "models/providers/world_loop_provider.h"

// Returns the first facility of the matching type, or none when the city's facility list is
// absent.
std::optional<Facility> facilityOf(const WorldCity& city, Type type) {
  if (!city.facilities) return std::nullopt;
  for (const Facility& facility : *city.facilities)
    if (facility.type == type) return facility;
  return std::nullopt;
}

std::optional<Facility> worldFacility(const QString& cityCode, Type type) {
  // Reads whatever world the cell holds now, so the answer changes once the world is replaced.
  const auto& world = globalStateContainer().value(worldLoopProvider);
  if (!world || !world->cities) return std::nullopt;
  for (const WorldCity& city : *world->cities)
    if (city.base && city.base->code == cityCode) return facilityOf(city, type);
  return std::nullopt;
}

std::optional<std::int64_t> worldFacilityLevel(const QString& cityCode, Type type) {
  const std::optional<Facility> facility = worldFacility(cityCode, type);
  // None unless the facility, its base record and its level are all present.
  if (facility && facility->base && facility->base->level) return facility->base->level;
  return std::nullopt;
}
