#pragma once

#include "core/model/game_state.h"
#include "core/records/json.h"

namespace bcr::records {

// WorldLoop: profession, cities with their facilities, vehicles, and flags.
Json world(const GameState& state);

}  // namespace bcr::records
