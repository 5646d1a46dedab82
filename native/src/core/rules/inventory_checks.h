#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/game_state.h"

// The checks the inventory's commands share.
namespace bcr::rules::inventory {

// An item's name in a refusal; a code the catalogue lacks is repeated as it
// is when short and plain, else as "that".
std::string itemLabel(const std::string& code);
// A place's name in a refusal, the same way.
std::string placeLabel(const GameState& state, const std::string& code);

// The refusal of a meld, or nothing when it can be made now:
// "Unknown meld.", "Motor boat is made only before you move to the sea: it is
// of no use there.", "Missing ingredients: 2 Salmon, 1 Trout.",
// "Meld limit reached (10/10).".
std::optional<std::string> meldRefused(const GameState& state, const std::string& code);

}  // namespace bcr::rules::inventory
