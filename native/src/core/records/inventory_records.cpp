/*
 * Writes the JSON of stores, per-item option flags, the auto-release list, meld dialog data and
 * catch lists. Whole-store listings and item options are assembled as text, not as Json trees. The
 * parts of each item record and each meld record that depend only on the catalogue are dumped once
 * into static maps, and each call splices in the id, quantity or enabled flag. That splicing
 * expects item() and the meld Json to dump their keys in the order they are inserted.
 */
#include "core/records/inventory_records.h"

#include <algorithm>
#include <unordered_map>

#include "core/base/hashes.h"
#include "core/model/catalogue.h"
#include "core/model/store_rules.h"

namespace bcr::records {

namespace {

// Without a catalogue entry, only ID, Code, Label (the code) and Quantity are written. Otherwise
// Quantity falls between Image and Tier, the order itemText cuts on.
Json item(const StoredItem& stored) {
  const catalogue::ItemDef* def = catalogue::findItem(stored.code);
  Json out = objectWithRoom(10);
  out["ID"] = stored.id;
  out["Code"] = stored.code;
  if (!def) {
    out["Label"] = stored.code;
    out["Quantity"] = stored.quantity;
    return out;
  }
  out["Label"] = def->label;
  out["Description"] = def->description;
  out["Image"] = def->image();
  out["Quantity"] = stored.quantity;
  out["Tier"] = static_cast<std::int64_t>(def->tier);
  out["XpValue"] = def->xpValue;
  out["Type"] = catalogue::toString(def->type);
  out["Volume"] = volumeReal(def->volumeHundredths);
  return out;
}

const StoredItem* findStored(const InventoryLocation& location, const std::string& code) {
  auto found = std::find_if(location.items.begin(), location.items.end(),
                            [&](const StoredItem& item) { return item.code == code; });
  return found == location.items.end() ? nullptr : &*found;
}

// Type ids count from 1: the enum's first value maps to 1.
std::int64_t typeId(catalogue::ItemType type) { return static_cast<std::int64_t>(type) + 1; }

// A Meld record as text up to the value of its last key, "isEnabled" (the
// only one that depends on the game), written once per recipe.
const std::string& meldHead(const catalogue::MeldDef& recipe) {
  static const std::unordered_map<const catalogue::MeldDef*, std::string> heads = [] {
    std::unordered_map<const catalogue::MeldDef*, std::string> out;
    for (const catalogue::MeldDef& each : catalogue::melds()) {
      const catalogue::ItemDef* product = catalogue::findItem(each.productCode);
      const Json whole{{"meldCode", each.productCode},
                       {"meldLabel", product ? product->label : each.productCode},
                       {"meldImageUrl", product ? product->image() : std::string()},
                       {"meldDescription", product ? product->description : std::string()},
                       {"isEnabled", false}};
      std::string text = whole.dump();
      // Cuts the trailing "false}", so the text ends just after "isEnabled":; appendMelds then
      // closes it with "true}" or "false}".
      text.resize(text.size() - std::string_view("false}").size());
      out.emplace(&each, std::move(text));
    }
    return out;
  }();
  // The map is keyed by the address of each entry in catalogue::melds(), so `recipe` must be one
  // of those entries, or at() throws.
  return heads.at(&recipe);
}

// The Meld records of the recipes an item goes into, offered where the melds
// take their ingredients from: the home location. Elsewhere the list is empty.
void appendMelds(std::string& out, const GameState& state, const std::string& location, const std::string& code) {
  out += '[';
  if (location == state.home) {
    bool first = true;
    for (const catalogue::MeldDef* recipe : catalogue::meldsUsing(code)) {
      if (!first) out += ',';
      first = false;
      out += meldHead(*recipe);
      // The cached head, closed by whether stores::meldPossible allows the meld now.
      out += stores::meldPossible(state, *recipe) ? "true}" : "false}";
    }
  }
  out += ']';
}

// The parts of an Item record that depend on its code alone, written once
// per catalogue item: what stands before "Quantity" and what follows it.
struct ItemText {
  std::string head;  // "Code":..,"Label":..,"Description":..,"Image":..,
  std::string tail;  // ,"Tier":..,"XpValue":..,"Type":..,"Volume":..}
};

// Built on first call from every catalogue item, each dumped with id 0 and quantity 1. The keys
// are views of the catalogue's own code strings, not copies.
const ItemText* itemText(const std::string& code) {
  static const std::unordered_map<std::string_view, ItemText> texts = [] {
    std::unordered_map<std::string_view, ItemText> out;
    for (const catalogue::ItemDef& def : catalogue::items()) {
      const Json whole = item({0, def.code, 1});
      std::string text = whole.dump();
      // The +1 skips the comma, so the head starts at "Code" and the dummy id is never cached; the
      // tail starts at the comma before "Tier".
      const std::size_t code = text.find(",\"Code\":") + 1;
      const std::size_t quantity = text.find("\"Quantity\":");
      const std::size_t tier = text.find(",\"Tier\":");
      out.emplace(def.code, ItemText{text.substr(code, quantity - code), text.substr(tier)});
    }
    return out;
  }();
  auto found = texts.find(code);
  return found == texts.end() ? nullptr : &found->second;
}

// One Item record as text: the same as item(stored).dump(), written from
// the parts above (a store of a thousand items is read after every change).
void appendItem(std::string& out, const StoredItem& stored) {
  // A code the catalogue lacks falls back to a full dump of item(), which has only four keys.
  const ItemText* text = itemText(stored.code);
  if (!text) {
    out += item(stored).dump();
    return;
  }
  out += "{\"ID\":";
  out += std::to_string(stored.id);
  out += ',';
  out += text->head;
  out += "\"Quantity\":";
  out += std::to_string(stored.quantity);
  out += text->tail;
}

}  // namespace

// The head is dumped with an empty Items list, and its last two characters, "]}", are cut so item
// records can follow; the same two are put back at the end. This expects Items to be dumped last.
// Items with quantity 0 or less are skipped, and the reserve of 240 characters per item is only a
// size estimate.
std::string inventoryText(const GameState& state, const InventoryLocation& location) {
  Json head{{"LocationCode", location.code},
            {"LocationLabel", stores::locationLabel(state, location.code)},
            {"MaxCapacity", static_cast<double>(location.capacity)},
            {"CurrentCapacity", volumeReal(usedHundredths(location))},
            {"Items", Json::array()}};
  std::string out = head.dump();
  out.resize(out.size() - 2);  // the empty list's "]}"
  out.reserve(out.size() + location.items.size() * 240 + 2);
  bool first = true;
  for (const auto& stored : location.items) {
    if (stored.quantity <= 0) continue;
    if (!first) out += ',';
    first = false;
    appendItem(out, stored);
  }
  out += "]}";
  return out;
}

Json capacity(const InventoryLocation& location) {
  return Json{{"CurrentCapacity", volumeReal(usedHundredths(location))},
              {"MaxCapacity", static_cast<double>(location.capacity)}};
}

// Asked for every item of a store at each redraw of the inventory page: the
// text is written directly, in the keys' order, as a JSON writer would.
std::string itemOptionsText(const GameState& state, const std::string& location, const std::string& code) {
  const catalogue::ItemDef* def = catalogue::findItem(code);
  // An item or location the game does not know makes every flag false and the melds list "[]".
  const bool known = def != nullptr && state.findLocation(location) != nullptr;
  // Listing and bidding also need a market location, and equipping needs a city. A listable item
  // at a location that is not a market gets isListable false.
  const bool market = known && stores::isMarketLocation(location);
  const bool city = known && catalogue::findCity(location) != nullptr;
  std::string out;
  out.reserve(256);
  const auto flag = [&out](std::string_view key, bool value) {
    out += key;
    out += value ? "true" : "false";
  };
  flag("{\"isDroppable\":", known && def->rules.droppable);
  flag(",\"isListable\":", market && def->rules.listable);
  flag(",\"isBidable\":", market && def->rules.bidable);
  flag(",\"IsRecycleable\":", known && def->rules.recyclable());
  flag(",\"isAutoReleaseSet\":", known && hasCode(state.autoRelease, code));
  flag(",\"isMeldable\":", known && catalogue::isMeldIngredient(code));
  // Needs a positive box capacity as well as a city location.
  flag(",\"isEquipable\":", city && def->rules.boxCapacity > 0);
  out += ",\"melds\":";
  if (known) {
    appendMelds(out, state, location, code);
  } else {
    out += "[]";
  }
  // This is the same test autoRelease uses: the item is auto-releasable and its code is in
  // fishKnown.
  flag(",\"isAutoReleasable\":", known && def->autoReleasable && hasCode(state.fishKnown, code));
  out += '}';
  return out;
}

// Catalogue order. Each entry carries whether its code is set in autoRelease.
Json autoRelease(const GameState& state) {
  Json out = Json::array();
  for (const auto& def : catalogue::items()) {
    if (!def.autoReleasable || !hasCode(state.fishKnown, def.code)) continue;
    out.push_back(Json{{"Code", def.code},
                       {"Label", def.label},
                       {"Image", def.image()},
                       {"IsAutoReleaseSet", hasCode(state.autoRelease, def.code)}});
  }
  return out;
}

// The recipe's product code must name a catalogue item, since it is dereferenced without a check.
Json meldInfo(const GameState& state, const catalogue::MeldDef& recipe) {
  const catalogue::ItemDef& product = *catalogue::findItem(recipe.productCode);
  Json items = Json::array();
  // Starts at the melds still allowed (maxMeldCount minus meldCount, at least 0). Each ingredient
  // then caps it at held / required, so holding 7 of an ingredient that needs 3 caps it at 2.
  std::int64_t most = std::max(state.maxMeldCount - state.meldCount, 0);
  const InventoryLocation* home = state.findLocation(state.home);
  for (const auto& ingredient : recipe.ingredients) {
    const catalogue::ItemDef* def = catalogue::findItem(ingredient.code);
    // Ingredients count only at the home location. With no home store, ID and Quantity are 0, and
    // so is MaxQuantity.
    const StoredItem* stored = home ? findStored(*home, ingredient.code) : nullptr;
    const std::int64_t id = stored ? stored->id : 0;
    const std::int64_t held = stored ? stored->quantity : 0;
    most = std::min(most, held / ingredient.quantity);
    // The first four characters of the code in upper case, so "engine-mk1" gives "ENGI"; a shorter
    // code keeps its length. TokenHex hashes the code, so it is the same on every call.
    std::string ticker = ingredient.code.substr(0, 4);
    std::transform(ticker.begin(), ticker.end(), ticker.begin(), [](unsigned char c) { return std::toupper(c); });
    items.push_back(Json{{"ID", id},
                         {"AssetCode", ingredient.code},
                         {"RndBumper", std::int64_t{0}},
                         {"Tier", static_cast<std::int64_t>(def ? def->tier : 1)},
                         {"EcoSystem", static_cast<std::int64_t>(recipe.ecosystem)},
                         {"Quantity", held},
                         {"AssetTypeID", def ? typeId(def->type) : std::int64_t{0}},
                         {"TokenHex", hashes::sha256Hex("asset:" + ingredient.code)},
                         {"TokenTicker", ticker},
                         {"Name", def ? def->label : ingredient.code},
                         {"RqQuantity", ingredient.quantity}});
  }
  return Json{{"InventoryItems", std::move(items)},
              {"MaxQuantity", most},
              {"MeldAssetCode", product.code},
              {"MeldAssetImgUrl", product.image()},
              {"MeldAssetLabel", product.label},
              // The dialog writes "XP: " for the mark; the number follows it.
              {"MeldAssetDescription", "Makes one " + product.label + ". " + std::string(catalogue::kXpMark) +
                                           std::to_string(product.xpValue)}};
}

Json catchList(const std::vector<CatchEntry>& entries) {
  Json out = Json::array();
  for (const auto& entry : entries) {
    const catalogue::ItemDef* def = catalogue::findItem(entry.code);
    // The catch-event table is consulted only when no catalogue item matches. The label then falls
    // back from item to event to the bare code.
    const catalogue::CatchEventDef* find = def ? nullptr : catalogue::findCatchEvent(entry.code);
    Json record = objectWithRoom(16);
    record["eventId"] = entry.eventId;
    record["eventSource"] = "assettype";
    record["eventCode"] = entry.code;
    record["EventLabel"] = def ? def->label : find ? find->label : entry.code;
    record["eventTier"] = static_cast<std::int64_t>(def ? def->tier : 0);
    // An entry has the item's volume only when it is obtainable; catch events and unobtainable
    // entries get 0.
    record["eventVolume"] = volumeReal(def && entry.obtainable ? def->volumeHundredths : 0);
    record["EventDescription"] = def ? def->description : find ? find->description : std::string();
    record["EventImageUrl"] = def ? def->image() : find ? find->image : std::string();
    record["script"] = "";
    record["quantity"] = entry.quantity;
    record["isObtainable"] = entry.obtainable;
    record["isExclusive"] = false;
    record["isRemoved"] = false;
    // Depends on the event id alone, so it repeats for an id: id 3 gives 23757 % 1000 = 757.
    record["rndNumber"] = entry.eventId * 7919 % 1000;
    record["xpValue"] = entry.xpValue;
    out.push_back(std::move(record));
  }
  return out;
}

}  // namespace bcr::records
