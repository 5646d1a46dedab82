#pragma once

#include "core/model/game_state.h"
#include "core/records/json.h"

namespace bcr::records {

// InventoryContent of one location.
Json inventory(const InventoryLocation& location);
// InventoryCapacity of one location.
Json capacity(const InventoryLocation& location);
// List of AutoReleaseData: one entry per kind of fish.
Json autoRelease(const GameState& state);

}  // namespace bcr::records
