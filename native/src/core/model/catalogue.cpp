#include "core/model/catalogue.h"

#include <algorithm>

namespace bcr::catalogue {

namespace {

template <typename T>
const T* findBy(const std::vector<T>& list, std::string_view code, std::string T::*key) {
  auto found = std::find_if(list.begin(), list.end(), [&](const T& entry) { return entry.*key == code; });
  return found == list.end() ? nullptr : &*found;
}

ItemDef fish(std::string code, std::string label, int tier, std::int64_t volume, std::int64_t xp, std::string text) {
  return {std::move(code), std::move(label), ItemType::Fish, tier, volume, xp, std::move(text) + " #VOL# #tier#", true};
}

ItemDef thing(std::string code, std::string label, ItemType type, int tier, std::int64_t volume, std::int64_t xp,
              std::string text) {
  return {std::move(code), std::move(label), type, tier, volume, xp, std::move(text) + " #VOL# #tier#", false};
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
  }
  return "RESOURCE";
}

std::string ItemDef::image() const {
  if (code == "salmon") return "fishes/15-salmon.png";
  return (type == ItemType::Fish ? "fishes/" : "constructs/") + code + ".png";
}

std::string AchievementDef::imageActive() const { return "achievement/" + code + ".png"; }
std::string AchievementDef::imageInactive() const { return "achievement/" + code + "-na.png"; }

const std::vector<ItemDef>& items() {
  using T = ItemType;
  static const std::vector<ItemDef> list = {
      fish("salmon", "Salmon", 1, 50, 12, "A silver lake salmon, strong and quick."),
      fish("trout", "Trout", 1, 50, 10, "A speckled trout from the cold shallows."),
      fish("perch", "Perch", 1, 50, 8, "A striped perch, common but tasty."),
      fish("carp", "Carp", 1, 50, 8, "A heavy carp from the muddy bottom."),
      fish("pike", "Pike", 2, 100, 20, "A long pike with a mouth full of teeth."),
      fish("eel", "Eel", 2, 100, 22, "A slippery sea eel."),
      fish("cod", "Cod", 3, 150, 35, "A fat cod from the deep banks."),
      fish("tuna", "Tuna", 4, 250, 60, "A mighty tuna, the pride of any catch."),
      fish("golden-carp", "Golden carp", 4, 0, 150, "A rare golden carp. It weighs nothing in the hold."),
      thing("boat", "Rowing boat", T::Equipment, 1, 300, 25, "A small rowing boat for the lake."),
      thing("motor-boat", "Motor boat", T::Equipment, 2, 300, 60, "A motor boat strong enough for the sea."),
      thing("cannon-mk1", "Cannon Mk1", T::Equipment, 1, 200, 15, "A light deck cannon."),
      thing("cannon-mk2", "Cannon Mk2", T::Equipment, 3, 200, 45, "A heavy deck cannon with a long reach."),
      thing("hull-plate-mk1", "Hull plate Mk1", T::Equipment, 1, 200, 15, "An iron plate that guards the hull."),
      thing("cargo-plate-mk1", "Cargo plate Mk1", T::Equipment, 1, 200, 15, "An expansion that adds cargo room."),
      thing("engine-mk1", "Engine Mk1", T::Equipment, 1, 300, 20, "A steady steam engine."),
      thing("engine-mk2", "Engine Mk2", T::Equipment, 3, 300, 50, "A fast diesel engine."),
      thing("armor-piercing-ammo", "Armor-piercing ammo", T::Equipment, 1, 25, 2, "Shells that break hull plates."),
      thing("anti-infantry-ammo", "Anti-infantry ammo", T::Equipment, 1, 25, 2, "Shot that clears an enemy deck."),
      thing("box-small", "Small storage box", T::Equipment, 1, 100, 10, "Adds 20 units of room to a city store."),
      thing("scrap-metal", "Scrap metal", T::Salvage, 1, 100, 5, "Twisted metal that a factory can recycle."),
      thing("old-anchor", "Old anchor", T::Salvage, 2, 300, 15, "A rusty anchor from the sea floor."),
      thing("bait", "Bait", T::Resource, 1, 25, 1, "A tin of worms."),
      thing("rope", "Rope", T::Resource, 1, 25, 1, "A coil of sturdy rope."),
      thing("fish-platter", "Fish platter", T::Equipment, 2, 100, 40, "A feast of lake fish. #XP#"),
      thing("sea-chest", "Sea chest", T::Equipment, 3, 100, 80, "A chest for a sailor's treasures. #XP#"),
  };
  return list;
}

const ItemDef* findItem(std::string_view code) { return findBy(items(), code, &ItemDef::code); }

const std::vector<CityDef>& cities() {
  static const std::vector<CityDef> list = {
      {"AL", "Alderon", "al"}, {"CU", "Cudworth", "cu"}, {"FE", "Fengxiang", "fe"}, {"TI", "Tijuana", "ti"}};
  return list;
}

const CityDef* findCity(std::string_view code) { return findBy(cities(), code, &CityDef::code); }

std::string cityImage(const CityDef& city) { return "icons/" + city.code + ".png"; }

std::string locationLabel(std::string_view code) {
  if (code == "SAT-LAKE") return "Sat Lake";
  if (code == "X") return "BeachBar";
  if (code == "Y") return "Lighthouse";
  if (const CityDef* city = findCity(code)) return city->label;
  return std::string(code);
}

const std::vector<AchievementDef>& achievements() {
  static const std::vector<AchievementDef> list = {
      {1, "first-catch", "First catch", "Catch your first fish.", "Your first fish is in the bucket!", 20},
      {2, "keen-angler", "Keen angler", "Catch 50 fish.", "Fifty fish landed. The lake knows your name.", 60},
      {3, "golden-luck", "Golden luck", "Catch a golden carp.", "A golden carp! Luck is on your side.", 100},
      {4, "first-meld", "Craftsman", "Make your first meld.", "You made your first meld.", 40},
      {5, "sea-legs", "Sea legs", "Choose a home city and go to sea.", "The sea is yours to explore.", 80},
      {6, "first-trade", "Trader", "Complete a trade on the market.", "Your first trade is done.", 40},
      {7, "first-battle", "Into battle", "Take part in a sea battle.", "You survived your first battle.", 60},
      {8, "builder", "Builder", "Build a facility in a city.", "Your first facility stands.", 50},
  };
  return list;
}

const AchievementDef* findAchievement(std::string_view code) {
  return findBy(achievements(), code, &AchievementDef::code);
}

const std::vector<MeldDef>& melds() {
  static const std::vector<MeldDef> list = {
      {"boat", 1, {{"rope", 4}, {"scrap-metal", 2}}},
      {"motor-boat", 1, {{"boat", 1}, {"engine-mk1", 1}}},
      {"fish-platter", 1, {{"salmon", 2}, {"trout", 2}, {"perch", 2}}},
      {"sea-chest", 2, {{"old-anchor", 1}, {"rope", 3}, {"box-small", 1}}},
  };
  return list;
}

const PartStats* findPart(std::string_view code) {
  static const std::vector<PartStats> list = {
      {"engine-mk1", 1.0, 0, 0, 0, 0, 0},     {"engine-mk2", 1.5, 0, 0, 0, 0, 0},
      {"cannon-mk1", 0, 10, 0.6, 0.05, 0, 0}, {"cannon-mk2", 0, 25, 0.7, 0.1, 0, 0},
      {"hull-plate-mk1", 0, 0, 0, 0, 10, 0},  {"cargo-plate-mk1", 0, 0, 0, 0, 0, 10},
  };
  return findBy(list, code, &PartStats::code);
}

const std::vector<ShopOffer>& shopOffers() {
  static const std::vector<ShopOffer> list = {
      {1, "boat", PriceKind::Coin, "BCH", 2000000, 1, 1},
      {2, "motor-boat", PriceKind::Coin, "BCH", 20000000, 1, 1},
      {3, "cannon-mk1", PriceKind::Coin, "BCH", 1500000, 1, 5},
      {4, "engine-mk1", PriceKind::Coin, "BCH", 2500000, 1, 5},
      {5, "armor-piercing-ammo", PriceKind::Coin, "BCH", 50000, 2, 50},
      {6, "anti-infantry-ammo", PriceKind::Coin, "BCH", 50000, 2, 50},
      {7, "bait", PriceKind::Coin, "BCH", 10000, 3, 100},
      {8, "rope", PriceKind::Coin, "BCH", 10000, 3, 100},
      {9, "box-small", PriceKind::Ore, "fe", 40, 1, 10},
      {10, "hull-plate-mk1", PriceKind::Ore, "fe", 60, 1, 10},
      {11, "cargo-plate-mk1", PriceKind::Ore, "al", 40, 1, 10},
  };
  return list;
}

std::vector<std::string> picturePaths() {
  std::vector<std::string> paths;
  for (const auto& item : items()) paths.push_back(item.image());
  for (const auto& achievement : achievements()) {
    paths.push_back(achievement.imageActive());
    paths.push_back(achievement.imageInactive());
  }
  for (const auto& city : cities()) paths.push_back(cityImage(city));
  return paths;
}

}  // namespace bcr::catalogue
