#pragma once

#include <cstdint>

#include "core/model/game_state.h"
#include "core/records/json.h"

namespace bcr::records {

// WorldLoop: profession, cities with their facilities, vehicles, and flags.
// `now` places running work on the chain.
Json world(const GameState& state, std::int64_t now);
// One Vechicle, as in the world's list and as gLoadVehicle answers it.
Json vehicle(const GameState& state, const VehicleState& vehicle);

}  // namespace bcr::records
