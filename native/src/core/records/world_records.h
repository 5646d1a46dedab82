#pragma once

#include <cstdint>

#include "core/model/game_state.h"
#include "core/records/json.h"

namespace bcr::records {

// WorldLoop: profession, cities with their facilities, vehicles, and flags.
// `now` gives running work its percentage.
Json world(const GameState& state, std::int64_t now, bool canChangeProfession);
// One Vechicle, as in the world's list and as gLoadVehicle answers it.
Json vehicle(const GameState& state, const VehicleState& vehicle);
// WorldCost, CostOfAdding, CostOfUpgrade: all four ores, 0 included.
Json ores(const Ores& ores);
// True when any city has a research centre (the news feed's rule).
bool hasResearchCentre(const GameState& state);

}  // namespace bcr::records
