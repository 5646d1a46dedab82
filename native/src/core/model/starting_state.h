#pragma once

#include <cstdint>
#include <random>

#include "core/model/game_state.h"

namespace bcr {

inline constexpr std::int64_t kStartingBalanceSat = 50'000'000;
inline constexpr std::int64_t kLakeCapacity = 50;

// The game data of a new player: a fisherman at the lake with a few fish and
// the starting coins, received in one wallet transaction.
GameState startingState(std::int64_t now, std::mt19937_64& rng);

}  // namespace bcr
