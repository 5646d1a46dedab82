/*
 * Answers the inventory, item-option, melds and achievement views under the core's read lock. Each
 * location is first mapped by stores::resolve, and a location without a store answers "null". The
 * remaining views read the session state as a whole.
 */
#include "core/views/inventory_views.h"

#include "core/model/store_rules.h"
#include "core/records/inventory_records.h"
#include "core/records/progress_records.h"
#include "core/views/view_state.h"

namespace bcr::views {

namespace {

// stores::resolve turns the caller's location text into a store code, and findLocation gives null
// when no store has that code.
const InventoryLocation* resolve(const GameState& state, const std::string& location) {
  return state.findLocation(stores::resolve(state, location));
}

}  // namespace

std::string inventory(const std::string& location) {
  return withState([&](const GameState& s) {
    const InventoryLocation* found = resolve(s, location);
    return found ? records::inventoryText(s, *found) : std::string("null");
  });
}

std::string capacity(const std::string& location) {
  return withState([&](const GameState& s) {
    const InventoryLocation* found = resolve(s, location);
    return found ? records::capacity(*found).dump() : std::string("null");
  });
}

// The resolved code is passed on, not a store, so there is no "null" branch here;
// records::itemOptionsText decides the answer even where no store exists.
std::string itemOptions(const std::string& location, const std::string& code) {
  return withState([&](const GameState& s) { return records::itemOptionsText(s, stores::resolve(s, location), code); });
}

// Any total above zero across the player's holdings counts as having the item.
bool hasItem(const std::string& code) {
  return withState([&](const GameState& s) { return s.totalHeld(code) > 0; });
}

std::string autoRelease() {
  return withState([](const GameState& s) { return records::autoRelease(s).dump(); });
}

std::string achievements() {
  return withState([](const GameState& s) { return records::achievements(s).dump(); });
}

std::string melds() {
  return withState([](const GameState& s) { return records::melds(s).dump(); });
}

}  // namespace bcr::views
