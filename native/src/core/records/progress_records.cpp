#include "core/records/progress_records.h"

#include <algorithm>

#include "core/base/hashes.h"
#include "core/model/catalogue.h"

namespace bcr::records {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

std::int64_t heldAt(const GameState& state, const std::string& location, const std::string& code) {
  const InventoryLocation* found = state.findLocation(location);
  if (!found) return 0;
  for (const auto& stored : found->items) {
    if (stored.code == code) return stored.quantity;
  }
  return 0;
}

Json asset(const catalogue::ItemDef& def, std::int64_t id, int ecosystem) {
  return Json{{"ID", id},
              {"code", def.code},
              {"label", def.label},
              {"description", def.description},
              {"power", static_cast<std::int64_t>(def.tier)},
              {"image", def.image()},
              {"rndBumper", std::int64_t{0}},
              {"tier", static_cast<std::int64_t>(def.tier)},
              {"volume", (def.volumeHundredths + 99) / 100},
              {"ecosystem", static_cast<std::int64_t>(ecosystem)},
              {"rndScript", ""},
              {"obtained", "meld"},
              {"tokenHex", hashes::sha256Hex("asset:" + def.code).substr(0, 16)},
              {"xpValue", def.xpValue},
              {"isListable", std::int64_t{1}}};
}

Json missingItems(const GameState& state, const catalogue::MeldDef& meld) {
  Json missing = Json::array();
  for (const auto& ingredient : meld.ingredients) {
    const std::int64_t held = heldAt(state, state.home, ingredient.code);
    if (held >= ingredient.quantity) continue;
    const catalogue::ItemDef* def = catalogue::findItem(ingredient.code);
    missing.push_back(Json{{"code", ingredient.code},
                           {"label", def ? def->label : ingredient.code},
                           {"availableQuantity", held},
                           {"requiredQuantity", ingredient.quantity},
                           {"missingQuantity", ingredient.quantity - held}});
  }
  return missing;
}

}  // namespace

Json achievements(const GameState& state) {
  Json out = Json::array();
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
                       {"hasAchivement", contains(state.achievements, def.code)}});
  }
  return out;
}

Json melds(const GameState& state) {
  Json out = Json::array();
  std::int64_t id = 1;
  for (const auto& meld : catalogue::melds()) {
    const catalogue::ItemDef* product = catalogue::findItem(meld.productCode);
    if (!product) continue;
    Json missing = missingItems(state, meld);
    const bool meldable = missing.empty() && state.meldCount < state.maxMeldCount;
    out.push_back(Json{{"asset", asset(*product, id++, meld.ecosystem)},
                       {"hasMeld", contains(state.meldsDone, meld.productCode)},
                       {"quantity", state.totalHeld(meld.productCode)},
                       {"isMeldable", meldable},
                       {"missingItems", std::move(missing)}});
  }
  return out;
}

}  // namespace bcr::records
