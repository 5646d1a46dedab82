/*
 * Holds the game's fixed tables as function-local static const vectors, built on the first call
 * and never changed afterwards. Because of that, the pointers and references that the lookups
 * return stay valid for the life of the program. Small helpers build the item entries: they append
 * the volume and tier marks to the description, set the recycle yield, and then adjust the rules
 * on the returned copy. Most lookups are linear searches by code, while findItem and meldsUsing
 * build a hash index once, keyed by string_views into the static data. picturePaths gathers every
 * image path so it can be checked against the served resources.
 */
#include "core/model/catalogue.h"

#include <algorithm>
#include <unordered_map>

namespace bcr::catalogue {

namespace {

// Compares the member named by `key` with code, entry by entry, and returns a pointer into list or
// nullptr. Callers pass the static tables, so the pointer outlives the call.
template <typename T>
const T* findBy(const std::vector<T>& list, std::string_view code, std::string T::*key) {
  auto found = std::find_if(list.begin(), list.end(), [&](const T& entry) { return entry.*key == code; });
  return found == list.end() ? nullptr : &*found;
}

// The inventory's description of an item: its text, then its volume and its
// tier, each mark once (the screens put "Volume: 0.5", "Tier: 1" there).
std::string withVolumeAndTier(std::string text) {
  // The marks are separated by single spaces. For example, "A coil." becomes "A coil. #VOL#
  // #tier#", and withoutMarks turns that back into "A coil.".
  return std::move(text) + " " + std::string(kVolumeMark) + " " + std::string(kTierMark);
}

ItemDef fish(std::string code, std::string label, int tier, std::int64_t volume, std::int64_t xp, std::string text) {
  std::string described = withVolumeAndTier(std::move(text));
  // Fish are the only items built with autoReleasable set. They keep the default rules: droppable,
  // listable, bidable, and not recyclable because the yield is empty.
  return {std::move(code), std::move(label), ItemType::Fish, tier, volume, xp, std::move(described), true, {}};
}

// An item of any other kind; it is recycled into `yield` (nothing: never).
ItemDef thing(std::string code, std::string label, ItemType type, int tier, std::int64_t volume, std::int64_t xp,
              std::string text, Ores yield = {}) {
  // Only the yield differs from the default rules. withRules and forTheLake adjust the rest on the
  // returned copy.
  ItemRules rules;
  rules.recycleYield = yield;
  return {std::move(code), std::move(label), type, tier, volume, xp, withVolumeAndTier(std::move(text)), false, rules};
}

// An item whose description shows neither its volume nor its tier.
ItemDef describedAs(ItemDef def, std::string description) {
  // Replaces the whole text, marks included, so plainDescription returns this text unchanged.
  def.description = std::move(description);
  return def;
}

ItemDef forTheLake(ItemDef def) {
  def.rules.lakeOnly = true;
  return def;
}

// Sets all four fields together, so a call that omits boxCapacity resets it to 0.
ItemDef withRules(ItemDef def, bool droppable, bool listable, bool bidable, std::int64_t boxCapacity = 0) {
  def.rules.droppable = droppable;
  def.rules.listable = listable;
  def.rules.bidable = bidable;
  def.rules.boxCapacity = boxCapacity;
  return def;
}

}  // namespace

std::string_view toString(ItemType type) {
  switch (type) {
    case ItemType::Equipment:
      return "EQUIPMENT";
    case ItemType::Fish:
      return "FISH";
    case ItemType::Salvage:
      return "SALVAGE";
    case ItemType::Resource:
      return "RESOURCE";
    case ItemType::Token:
      return "TOKEN";
  }
  // Reached only for a value outside the five enumerators, which falls back to the resource label.
  return "RESOURCE";
}

std::string ItemDef::image() const {
  // The salmon picture has a numbered file name, so salmon is the one fish whose path is not built
  // from its code.
  if (code == "salmon") return "fishes/15-salmon.png";
  // Tokens use one fixed picture, and unlike the other item paths it carries the "assets/" prefix
  // that servedPath strips.
  if (type == ItemType::Token) return "assets/constructs/ore-ti.png";
  // For example, "boat" gives "constructs/boat.png" and "pike" gives "fishes/pike.png".
  return (type == ItemType::Fish ? "fishes/" : "constructs/") + code + ".png";
}

std::string ItemDef::plainDescription() const { return withoutMarks(description); }

std::string withoutMarks(std::string text) {
  for (const std::string_view mark : {kVolumeMark, kTierMark}) {
    // The search resumes at the erase position, because the text after the removed mark has
    // shifted there.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) text.erase(at, mark.size());
  }
  // The spaces that stood around a mark: one between words, none at the ends.
  std::string out;
  for (const char c : text) {
    // Skips a space at the start or after another space, so a mark's gap collapses. For example,
    // "A. #VOL# #tier#" is "A.  " after erasing and "A. " after this loop.
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  // The loop leaves at most one trailing space, so one pop_back is enough.
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string AchievementDef::imageActive() const { return "achievement/" + code + ".png"; }
std::string AchievementDef::imageInactive() const { return "achievement/" + code + "-na.png"; }

const std::vector<ItemDef>& items() {
  using T = ItemType;
  // The order here is the order that items() and picturePaths follow. Codes must be unique,
  // because findItem's index uses emplace, which keeps the first entry for a code.
  static const std::vector<ItemDef> list = {
      fish("salmon", "Salmon", 1, 50, 12, "A silver lake salmon, strong and quick."),
      fish("trout", "Trout", 1, 50, 10, "A speckled trout from the cold shallows."),
      fish("perch", "Perch", 1, 50, 8, "A striped perch, common but tasty."),
      fish("carp", "Carp", 1, 50, 8, "A heavy carp from the muddy bottom."),
      fish("pike", "Pike", 2, 100, 20, "A long pike with a mouth full of teeth."),
      fish("eel", "Eel", 2, 100, 22, "A slippery sea eel."),
      fish("cod", "Cod", 3, 150, 35, "A fat cod from the deep banks."),
      fish("tuna", "Tuna", 4, 250, 60, "A mighty tuna, the pride of any catch."),
      // Too precious to throw away or to ask for: it is only caught.
      withRules(fish("golden-carp", "Golden carp", 4, 0, 150, "A rare golden carp. It weighs nothing in the hold."),
                false, true, false),
      thing("boat", "Rowing boat", T::Equipment, 1, 300, 25, "A small rowing boat for the lake.", {20, 0, 0, 0}),
      // It takes the player to sea, where the harbour gives them a boat of the fleet.
      forTheLake(thing("motor-boat", "Motor boat", T::Equipment, 2, 300, 60,
                       "A motor boat that takes you from the lake to the sea. Once you live at sea it is of no use: "
                       "the shop no longer sells it and no meld makes it.",
                       {60, 20, 0, 0})),
      // Bought in the shop, it arrives as a boat of its own rather than as an item.
      withRules(thing("vessel", "Vessel", T::Equipment, 3, 0, 100, "A sea-going vessel with room for cargo and crew."),
                false, false, false),
      thing("cannon-mk1", "Cannon Mk1", T::Equipment, 1, 200, 15, "A light deck cannon.", {15, 0, 0, 0}),
      thing("cannon-mk2", "Cannon Mk2", T::Equipment, 3, 200, 45, "A heavy deck cannon with a long reach.",
            {30, 0, 0, 2}),
      thing("hull-plate-mk1", "Hull plate Mk1", T::Equipment, 1, 200, 15, "An iron plate that guards the hull.",
            {30, 0, 0, 0}),
      thing("cargo-plate-mk1", "Cargo plate Mk1", T::Equipment, 1, 200, 15, "An expansion that adds cargo room.",
            {0, 20, 0, 0}),
      thing("engine-mk1", "Engine Mk1", T::Equipment, 1, 300, 20, "A steady steam engine.", {20, 0, 5, 0}),
      thing("engine-mk2", "Engine Mk2", T::Equipment, 3, 300, 50, "A fast diesel engine.", {40, 0, 10, 2}),
      thing("armor-piercing-ammo", "Armor-piercing ammo", T::Equipment, 1, 25, 2, "Shells that break hull plates."),
      thing("anti-infantry-ammo", "Anti-infantry ammo", T::Equipment, 1, 25, 2, "Shot that clears an enemy deck."),
      // Its description is also shown by the equip-in-city dialog, as it stands.
      withRules(describedAs(thing("box-small", "Small storage box", T::Equipment, 1, 100, 10, "", {20, 0, 0, 0}),
                            "Adds 20 units of room to a city store."),
                true, true, true, 20),
      thing("scrap-metal", "Scrap metal", T::Salvage, 1, 100, 5, "Twisted metal that a factory can recycle.",
            {5, 0, 0, 0}),
      thing("old-anchor", "Old anchor", T::Salvage, 2, 300, 15, "A rusty anchor from the sea floor.", {12, 0, 0, 2}),
      thing("bait", "Bait", T::Resource, 1, 25, 1, "A tin of worms. Fish bite best on fresh bait."),
      thing("rope", "Rope", T::Resource, 1, 25, 1, "A coil of sturdy rope."),
      thing("fish-platter", "Fish platter", T::Equipment, 2, 100, 40, "A feast of lake fish."),
      thing("sea-chest", "Sea chest", T::Equipment, 3, 100, 80, "A chest for a sailor's treasures.", {10, 0, 0, 0}),
      // Only the test control's data sets hold it: no kind the screens know,
      // and nothing may be done with it.
      withRules(describedAs(thing("lucky-token", "Lucky token", T::Token, 1, 33, 0, ""), "A token of good luck."),
                false, false, false),
  };
  return list;
}

const ItemDef* findItem(std::string_view code) {
  // Asked for every stored item of every view: an index, made once.
  static const std::unordered_map<std::string_view, const ItemDef*> index = [] {
    std::unordered_map<std::string_view, const ItemDef*> out;
    for (const ItemDef& def : items()) out.emplace(def.code, &def);
    return out;
  }();
  auto found = index.find(code);
  return found == index.end() ? nullptr : found->second;
}

const std::vector<CityDef>& cities() {
  static const std::vector<CityDef> list = {
      {"AL", "Alderon", "al"}, {"CU", "Cudworth", "cu"}, {"FE", "Fengxiang", "fe"}, {"TI", "Tijuana", "ti"}};
  return list;
}

const CityDef* findCity(std::string_view code) { return findBy(cities(), code, &CityDef::code); }

std::string cityImage(const CityDef& city) { return "icons/city-" + city.code + ".png"; }

std::string locationLabel(std::string_view code) {
  // These three codes name places that are not cities. A code that is neither one of them nor a
  // city is shown as the raw code.
  if (code == "SAT-LAKE") return "Sat Lake";
  if (code == "X") return "BeachBar";
  if (code == "Y") return "Lighthouse";
  if (const CityDef* city = findCity(code)) return city->label;
  return std::string(code);
}

const std::vector<AchievementDef>& achievements() {
  // The ids are not in list order, and findAchievement searches by code, never by id.
  static const std::vector<AchievementDef> list = {
      {3, "first-catch", "First catch", "Catch your first fish.", "Your first fish is in the bucket!", 20},
      {7, "keen-angler", "Keen angler", "Catch 50 fish.", "Fifty fish landed. The lake knows your name.", 60},
      // Hidden: no title until it is found.
      {8, "golden-luck", "", "Catch a golden carp.", "A golden carp! Luck is on your side.", 100},
      {2, "first-meld", "Craftsman", "Make your first meld.", "You made your first meld.", 40},
      {5, "sea-legs", "Sea legs", "Choose a home city and go to sea.", "The sea is yours to explore.", 80},
      {1, "first-trade", "Trader", "Complete a trade on the market.", "Your first trade is done.", 40},
      {6, "first-battle", "Into battle", "Take part in a sea battle.", "You survived your first battle.", 60},
      {4, "builder", "Builder", "Build a facility in a city.", "Your first facility stands.", 50},
      {9, "rowing-boat", "Rower", "Buy a rowing boat.", "Your own rowing boat is waiting at the jetty.", 20},
      {10, "motor-boat", "Motor sailor", "Buy a motor boat.", "A motor boat! The sea is open to you.", 40},
      {11, "first-listing", "Merchant", "Put an item up for sale on the market.",
       "Your first listing is on the market.", 20},
  };
  return list;
}

const AchievementDef* findAchievement(std::string_view code) {
  return findBy(achievements(), code, &AchievementDef::code);
}

const std::vector<MeldDef>& melds() {
  // findMeld returns the first recipe with a given product code, so a later recipe for the same
  // product would never be returned by it.
  static const std::vector<MeldDef> list = {
      {"sea-chest", 2, {{"old-anchor", 2}, {"rope", 5}}},
      {"boat", 1, {{"rope", 4}, {"scrap-metal", 2}}},
      {"cannon-mk2", 2, {{"cannon-mk1", 2}, {"scrap-metal", 10}}},
      {"fish-platter", 1, {{"salmon", 3}, {"trout", 2}}},
      {"motor-boat", 1, {{"boat", 1}, {"salmon", 10}}},
  };
  return list;
}

const std::vector<CatchEventDef>& catchEvents() {
  static const std::vector<CatchEventDef> list = {
      {"bottle", "Message in a bottle", "A message in a bottle! #XP#", "fishes/bottle.png", 50},
  };
  return list;
}

const CatchEventDef* findCatchEvent(std::string_view code) { return findBy(catchEvents(), code, &CatchEventDef::code); }

const MeldDef* findMeld(std::string_view productCode) { return findBy(melds(), productCode, &MeldDef::productCode); }

const std::vector<const MeldDef*>& meldsUsing(std::string_view code) {
  // Asked for every item of a store at each redraw: an index, made once.
  static const std::unordered_map<std::string_view, std::vector<const MeldDef*>> index = [] {
    std::unordered_map<std::string_view, std::vector<const MeldDef*>> out;
    for (const MeldDef& meld : melds()) {
      for (const Ingredient& ingredient : meld.ingredients) {
        std::vector<const MeldDef*>& recipes = out[ingredient.code];
        // A recipe may list the same ingredient twice. Recipes are visited in order, so comparing
        // with the last pushed pointer keeps each recipe once per ingredient.
        if (recipes.empty() || recipes.back() != &meld) recipes.push_back(&meld);
      }
    }
    return out;
  }();
  // A static empty vector, so an unknown code can still be answered by reference.
  static const std::vector<const MeldDef*> none;
  const auto found = index.find(code);
  return found == index.end() ? none : found->second;
}

bool isMeldIngredient(std::string_view code) { return !meldsUsing(code).empty(); }

const PartStats* findPart(std::string_view code) {
  // Only fittable parts have stats, so any other item code gives nullptr.
  static const std::vector<PartStats> list = {
      {"engine-mk1", 1.0, 0, 0, 0, 0, 0},     {"engine-mk2", 1.5, 0, 0, 0, 0, 0},
      {"cannon-mk1", 0, 10, 0.6, 0.05, 0, 0}, {"cannon-mk2", 0, 25, 0.7, 0.1, 0, 0},
      {"hull-plate-mk1", 0, 0, 0, 0, 10, 0},  {"cargo-plate-mk1", 0, 0, 0, 0, 0, 10},
  };
  return findBy(list, code, &PartStats::code);
}

const std::vector<ShopOffer>& shopOffers() {
  using P = PriceKind;
  // Each code appears once in this table, and findShopOffer matches both the code and the price
  // kind. Asking for an item under the other kind therefore gives nullptr; for example, "rope" is
  // found only as Ore.
  static const std::vector<ShopOffer> list = {
      {1, "boat", P::Coin, "BCH", 2'000'000, 1, 10},
      {2, "motor-boat", P::Coin, "BCH", 10'000'000, 1, 10},
      {3, "vessel", P::Coin, "BCH", 25'000'000, 1, 10},
      {4, "cannon-mk1", P::Coin, "BCH", 1'500'000, 1, 10},
      {5, "cargo-plate-mk1", P::Coin, "BCH", 1'800'000, 1, 10},
      {6, "armor-piercing-ammo", P::Coin, "BCH", 50'000, 2, 10},
      {7, "anti-infantry-ammo", P::Coin, "BCH", 50'000, 2, 10},
      {8, "bait", P::Coin, "BCH", 10'000, 3, 10},
      {9, "box-small", P::Coin, "BCH", 500'000, 3, 10},
      {10, "hull-plate-mk1", P::Ore, "fe", 40, 1, 10},
      {11, "engine-mk1", P::Ore, "al", 25, 1, 10},
      {12, "rope", P::Ore, "cu", 5, 3, 10},
      {13, "cannon-mk2", P::Ore, "ti", 30, 1, 10},
  };
  return list;
}

const ShopOffer* findShopOffer(std::string_view code, PriceKind kind) {
  const auto& list = shopOffers();
  auto found = std::find_if(list.begin(), list.end(),
                            [&](const ShopOffer& offer) { return offer.code == code && offer.priceKind == kind; });
  return found == list.end() ? nullptr : &*found;
}

std::string_view servedPath(std::string_view path) {
  constexpr std::string_view prefix = "assets/";
  // For example, "assets/constructs/ore-ti.png" becomes "constructs/ore-ti.png", and a path
  // without the prefix is returned as is. The result views path's storage, so a caller must copy
  // it before its argument goes away, as the calls below do within the same expression.
  return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

std::vector<std::string> picturePaths() {
  std::vector<std::string> paths;
  for (const auto& item : items()) paths.emplace_back(servedPath(item.image()));
  // Each achievement adds two paths, active and inactive, and neither has a prefix to strip.
  for (const auto& achievement : achievements()) {
    paths.push_back(achievement.imageActive());
    paths.push_back(achievement.imageInactive());
  }
  for (const auto& find : catchEvents()) paths.emplace_back(servedPath(find.image));
  // City paths are built here directly, so they never start with "assets/".
  for (const auto& city : cities()) paths.push_back(cityImage(city));
  return paths;
}

}  // namespace bcr::catalogue
