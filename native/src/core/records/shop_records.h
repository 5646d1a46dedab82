#pragma once

#include <string>

#include "core/model/game_state.h"
#include "core/records/json.h"

namespace bcr::records {

// ShopContent: the coin-priced and the ore-priced offers.
Json shop(const GameState& state);

}  // namespace bcr::records
