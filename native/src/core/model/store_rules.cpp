/*
 * Answers questions about places and stores: which store an empty location means, its label,
 * whether it is a market, and whether a boat is at anchor in a city. It also tells whether a meld
 * can be made at home now and how many units fit into a store.
 */
#include "core/model/store_rules.h"

#include <algorithm>

namespace bcr::stores {

const std::string& resolve(const GameState& state, const std::string& location) {
  // Returns a reference to either the argument or state.home, so both must outlive its use.
  return location.empty() ? state.home : location;
}

std::string locationLabel(const GameState& state, const std::string& code) {
  if (const VehicleState* boat = state.findVehicle(code)) return boat->label;
  return catalogue::locationLabel(code);
}

bool isMarketLocation(const std::string& code) { return code == kLakeHome || catalogue::findCity(code) != nullptr; }

bool boatAnchoredIn(const GameState& state, const std::string& boat, const std::string& city) {
  const VehicleState* vehicle = state.findVehicle(boat);
  // At anchor means no route start, no fight key, anchored at `city`, and `city` known to the
  // catalogue; a boat lying at the lake fails the last test.
  return vehicle && vehicle->route.start.empty() && vehicle->route.fightKey.empty() && vehicle->anchoredAt == city &&
         catalogue::findCity(city) != nullptr;
}

std::vector<Shortfall> missingIngredients(const GameState& state, const catalogue::MeldDef& meld) {
  std::vector<Shortfall> missing;
  for (const auto& ingredient : meld.ingredients) {
    // Ingredients count only at the home location, not in other stores or on boats.
    const std::int64_t held = state.heldAt(state.home, ingredient.code);
    // The Shortfall points into meld.ingredients and stays valid only while `meld` does.
    if (held < ingredient.quantity) missing.push_back({&ingredient, held});
  }
  return missing;
}

bool obtainableHere(const GameState& state, const std::string& code) {
  const catalogue::ItemDef* def = catalogue::findItem(code);
  // Items the catalogue lacks count as obtainable.
  return !def || !def->rules.lakeOnly || state.home == kLakeHome;
}

bool meldPossible(const GameState& state, const catalogue::MeldDef& meld) {
  // The cheap tests come first; missingIngredients builds a vector only when they pass.
  return obtainableHere(state, meld.productCode) && state.meldCount < state.maxMeldCount &&
         missingIngredients(state, meld).empty();
}

std::int64_t unitsThatFit(const InventoryLocation& location, const std::string& code, std::int64_t quantity) {
  const catalogue::ItemDef* def = catalogue::findItem(code);
  if (!def || def->volumeHundredths == 0) return quantity;
  // Integer division rounds down: 250 free hundredths and a volume of 100 give 2 units. The clamp
  // bounds the result to the range from 0 to quantity.
  return std::clamp<std::int64_t>(freeHundredths(location) / def->volumeHundredths, 0, quantity);
}

}  // namespace bcr::stores
