#pragma once

#include <vector>

#include "core/model/catalogue.h"
#include "core/model/game_state.h"
#include "core/records/json.h"

namespace bcr::records {

// InventoryContent of one location, as JSON text.
std::string inventoryText(const GameState& state, const InventoryLocation& location);
// InventoryCapacity of one location.
Json capacity(const InventoryLocation& location);
// InventoryItemOptions of an item at a location, as JSON text; `location` may
// be a code the player has no store at, and `code` one the catalogue lacks:
// all false then.
std::string itemOptionsText(const GameState& state, const std::string& location, const std::string& code);
// List of AutoReleaseData: one entry per kind of fish caught so far.
Json autoRelease(const GameState& state);
// MeldInfoData of a recipe: its ingredients as the home location holds them.
Json meldInfo(const GameState& state, const catalogue::MeldDef& meld);
// List of FishingContent.
Json catchList(const std::vector<CatchEntry>& entries);

}  // namespace bcr::records
