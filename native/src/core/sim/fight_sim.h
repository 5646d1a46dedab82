#pragma once

#include <cstdint>
#include <string>

#include "core/model/game_state.h"

// Sea fights, resolved by the library the moment a boat meets an opponent:
// the whole course is drawn at once and kept as the fight's log, which the
// client only replays.
namespace bcr::fights {

// The fixed-width key of fight number `id`: "fight-000017". No key is part of
// another, nor of any map anchor name.
std::string fightKey(std::int64_t id);

// Resolves a fight of the player's boat `boat` against a simulated boat of the
// other profession, at map step `step`. Every draw comes from `seed`, so the
// same journey always meets the same fight. 2 to 8 rounds; each side's total
// damage stays far below 10000; a side's damage taken, over its own rows,
// adds up to the health it lost; opponent names never equal the player's boat
// labels or user name.
FightRecord resolve(const GameState& state, const VehicleState& boat, const std::string& userName,
                    const std::string& key, std::int64_t time, std::int64_t step, std::uint64_t seed);

// The player's own side of a fight, and its state at the end.
Side ownSide(const FightRecord& fight);
const FightSide& playerSide(const FightRecord& fight);

}  // namespace bcr::fights
