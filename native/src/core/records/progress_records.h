#pragma once

#include "core/model/game_state.h"
#include "core/records/json.h"

namespace bcr::records {

// List of AchievementData, in catalogue order.
Json achievements(const GameState& state);
// List of MeldContent: every recipe with what is still missing at home.
Json melds(const GameState& state);

}  // namespace bcr::records
