/*
 * Builds the achievements page and the meld recipes page. achievements walks the catalogue's
 * achievements and marks those the player has. melds numbers the recipes whose product is in the
 * catalogue, orders them by product tier, and gives each product as an asset record with whether
 * it was melded, how many the home holds, whether it can be melded now and which ingredients fall
 * short, as stores::missingIngredients reports them.
 */
#include "core/records/progress_records.h"

#include <algorithm>

#include "core/base/hashes.h"
#include "core/model/catalogue.h"
#include "core/model/store_rules.h"

namespace bcr::records {

namespace {

// A meld product's description for the achievements page: the inventory's
// volume and tier marks make no sense there, the experience it brings does.
std::string meldDescription(const catalogue::ItemDef& def) {
  // The plain description followed by one space and the experience mark.
  return def.plainDescription() + " " + std::string(catalogue::kXpMark);
}

// Volume is rounded up to whole units: 150 hundredths gives (150 + 99) / 100 = 2, 100 gives 1, 0
// gives 0. tokenHex hashes "asset:" and the code, so the same code always gives the same text.
Json asset(const catalogue::ItemDef& def, std::int64_t id, int ecosystem) {
  return Json{{"ID", id},
              {"code", def.code},
              {"label", def.label},
              {"description", meldDescription(def)},
              {"power", static_cast<std::int64_t>(def.tier)},
              {"image", def.image()},
              {"rndBumper", std::int64_t{0}},
              {"tier", static_cast<std::int64_t>(def.tier)},
              {"volume", (def.volumeHundredths + 99) / 100},
              {"ecosystem", static_cast<std::int64_t>(ecosystem)},
              {"rndScript", ""},
              {"obtained", "meld"},
              {"tokenHex", hashes::sha256Hex("asset:" + def.code)},
              {"xpValue", def.xpValue},
              {"isListable", std::int64_t{1}}};
}

// One entry per ingredient short at home; required 5 with 2 available gives missingQuantity 3.
Json missingItems(const GameState& state, const catalogue::MeldDef& meld) {
  Json missing = Json::array();
  for (const stores::Shortfall& shortfall : stores::missingIngredients(state, meld)) {
    const catalogue::Ingredient& ingredient = *shortfall.ingredient;
    const catalogue::ItemDef* def = catalogue::findItem(ingredient.code);
    missing.push_back(Json{{"code", ingredient.code},
                           {"label", def ? def->label : ingredient.code},
                           {"availableQuantity", shortfall.available},
                           {"requiredQuantity", ingredient.quantity},
                           {"missingQuantity", ingredient.quantity - shortfall.available}});
  }
  return missing;
}

}  // namespace

Json achievements(const GameState& state) {
  Json out = Json::array();
  // One entry per catalogue achievement, held or not.
  for (const auto& def : catalogue::achievements()) {
    out.push_back(Json{{"ID", def.id},
                       {"code", def.code},
                       {"label", def.label},
                       {"description", def.description},
                       {"rndBumper", std::int64_t{0}},
                       {"imgActive", def.imageActive()},
                       {"imgNa", def.imageInactive()},
                       {"xpValue", def.xpValue},
                       {"message", def.message},
                       {"hasAchivement", hasCode(state.achievements, def.code)}});
  }
  return out;
}

Json melds(const GameState& state) {
  // Each recipe keeps its place in the recipe list as its id; the page gets
  // them by tier, lowest first, recipes of one tier in that list's order.
  struct Listed {
    const catalogue::MeldDef* meld;
    const catalogue::ItemDef* product;
    std::int64_t id;
  };
  std::vector<Listed> listed;
  // Ids count only recipes whose product is in the catalogue: recipes A, B (product missing) and C
  // get 1 and 2, and B is left out.
  std::int64_t id = 1;
  for (const auto& meld : catalogue::melds()) {
    const catalogue::ItemDef* product = catalogue::findItem(meld.productCode);
    if (product) listed.push_back({&meld, product, id++});
  }
  // The stable sort keeps list order within a tier; ids travel with their entries, so after
  // sorting they need not run in sequence.
  std::stable_sort(listed.begin(), listed.end(),
                   [](const Listed& a, const Listed& b) { return a.product->tier < b.product->tier; });
  Json out = Json::array();
  for (const auto& [meldDef, product, listedId] : listed) {
    const catalogue::MeldDef& meld = *meldDef;
    out.push_back(Json{{"asset", asset(*product, listedId, meld.ecosystem)},
                       {"hasMeld", hasCode(state.meldsDone, meld.productCode)},
                       {"quantity", state.heldAt(state.home, meld.productCode)},
                       {"isMeldable", stores::meldPossible(state, meld)},
                       {"missingItems", missingItems(state, meld)}});
  }
  return out;
}

}  // namespace bcr::records
