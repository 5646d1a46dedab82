/*
 * Builds refusal texts that the inventory commands share: names for items and places, and the
 * first reason a meld cannot be made now.
 */
#include "core/rules/inventory_checks.h"

#include "core/base/errors.h"
#include "core/model/store_rules.h"
#include "core/rules/world_checks.h"

namespace bcr::rules::inventory {

std::string itemLabel(const std::string& code) {
  const catalogue::ItemDef* def = catalogue::findItem(code);
  return def ? def->label : world::echo(code);
}

std::string placeLabel(const GameState& state, const std::string& code) {
  std::string label = stores::locationLabel(state, code);
  // The stores' label is used when it differs from the code or when the state holds a store under
  // that code. Otherwise the code goes through world::echo.
  return label != code || state.findLocation(code) ? label : world::echo(code);
}

// The checks run in a fixed order and the first failure is returned: unknown recipe, product not
// obtainable here, missing ingredients, then the meld limit.
std::optional<std::string> meldRefused(const GameState& state, const std::string& code) {
  const catalogue::MeldDef* recipe = catalogue::findMeld(code);
  if (!recipe) return "Unknown meld.";
  if (!stores::obtainableHere(state, recipe->productCode)) {
    return itemLabel(recipe->productCode) + " is made only before you move to the sea: it is of no use there.";
  }
  const std::vector<stores::Shortfall> missing = stores::missingIngredients(state, *recipe);
  if (!missing.empty()) {
    std::string text = "Missing ingredients: ";
    for (std::size_t i = 0; i < missing.size(); ++i) {
      const catalogue::Ingredient& ingredient = *missing[i].ingredient;
      if (i > 0) text += ", ";
      // Each shortfall reports how many more are needed. For example, 3 required and 1 available
      // give "2" followed by the label.
      text += std::to_string(ingredient.quantity - missing[i].available) + " " + itemLabel(ingredient.code);
    }
    return text + ".";
  }
  if (state.meldCount >= state.maxMeldCount) {
    return "Meld limit reached (" + std::to_string(state.meldCount) + "/" + std::to_string(state.maxMeldCount) + ").";
  }
  return std::nullopt;
}

}  // namespace bcr::rules::inventory
