#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/catalogue.h"
#include "core/model/game_state.h"

// Facts about the player's stores that the inventory's commands and views
// share: names of places, market places, what a recipe still lacks.
namespace bcr::stores {

// The store a location argument names: "" is the home location.
const std::string& resolve(const GameState& state, const std::string& location);

// The name of a place: a boat's label, a city's, the lake's.
std::string locationLabel(const GameState& state, const std::string& code);

// The lake and the cities trade on a market; boats do not.
bool isMarketLocation(const std::string& code);

// True when the location is a boat lying at anchor in the city `city`.
bool boatAnchoredIn(const GameState& state, const std::string& boat, const std::string& city);

struct Shortfall {
  const catalogue::Ingredient* ingredient;
  std::int64_t available;  // units at the home location
};

// The ingredients of a recipe still short at the home location, in recipe order.
std::vector<Shortfall> missingIngredients(const GameState& state, const catalogue::MeldDef& meld);

// True when the item may be bought in the shop or melded where the player
// lives: an item for the lake (the motor boat) only while the home is the lake.
bool obtainableHere(const GameState& state, const std::string& code);

// True when the recipe can be made now: its product obtainable here, nothing
// missing and melds left today.
bool meldPossible(const GameState& state, const catalogue::MeldDef& meld);

// The meld count starts again each simulated day: the day of a time.
inline std::int64_t meldDayOf(std::int64_t now) { return now / 86400; }

// How many of `quantity` units of `code` still fit at a location: all of
// them for an item that takes no room (or that the catalogue lacks).
std::int64_t unitsThatFit(const InventoryLocation& location, const std::string& code, std::int64_t quantity);

}  // namespace bcr::stores
