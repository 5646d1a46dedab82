/*
 * Holds the world's fixed tables as function-local statics, built on first call and returned by
 * reference, so every caller reads the same entries in the same order. Lookups scan those tables
 * linearly by code. Each sea route is stored once but read both ways: findRoute says whether a
 * journey runs it backwards, and mapStep turns a journey's percent done into the map step to draw.
 * Factory products take label, description and tier from the item catalogue when it knows the
 * item, and part kinds come from fixed word tables and the catalogue's part stats.
 */
#include "core/model/world_catalogue.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/model/catalogue.h"

namespace bcr::world {

namespace {

// Returns a pointer into `list` to the first entry with that code, or nullptr.
template <typename T>
const T* findBy(const std::vector<T>& list, std::string_view code) {
  auto found = std::find_if(list.begin(), list.end(), [&](const T& entry) { return entry.code == code; });
  return found == list.end() ? nullptr : &*found;
}

// The code is "prod-" plus the item code. An item the catalogue lacks keeps its code as label, an
// empty description and tier 1.
WorkItemDef product(const char* item, std::int64_t work, Ores cost, const char* research, std::int64_t minLevel) {
  const catalogue::ItemDef* def = catalogue::findItem(item);
  const std::string label = def ? def->label : item;
  const std::string description = def ? def->plainDescription() : "";
  return {std::string("prod-") + item, item, label, description, def ? def->tier : 1, work, cost, research, minLevel};
}

// Code and item code are the same. The minimum level is the tier minus one, but at least 1: tiers
// 1 and 2 need level 1, and tier 3 needs level 2.
WorkItemDef research(const char* code, const char* label, const char* description, std::int64_t tier, std::int64_t work,
                     Ores cost) {
  return {code, code, label, description, tier, work, cost, "", std::max<std::int64_t>(tier - 1, 1)};
}

}  // namespace

const std::vector<PlaceDef>& places() {
  static const std::vector<PlaceDef> list = {
      {"AL", "Alderon", "Alderon harbour", true},     {"CU", "Cudworth", "Cudworth harbour", true},
      {"FE", "Fengxiang", "Fengxiang harbour", true}, {"TI", "Tijuana", "Tijuana harbour", true},
      {"X", "BeachBar", "BeachBar", false},           {"Y", "Lighthouse", "Lighthouse", false},
  };
  return list;
}

const PlaceDef* findPlace(std::string_view code) { return findBy(places(), code); }

const std::vector<RouteDef>& routes() {
  static const std::vector<RouteDef> list = {
      {"ax_", "AL", "X", 11}, {"ac_", "AL", "CU", 35}, {"cf_", "CU", "FE", 9}, {"fx_", "FE", "X", 9},
      {"fy_", "FE", "Y", 22}, {"ty_", "TI", "Y", 13},  {"tx_", "TI", "X", 47},
  };
  return list;
}

// The first route joining the two places in either direction wins. Reversed is set when `start` is
// the route's `to`, so "X" to "AL" matches "ax_" reversed. With no match, the route is null.
RouteMatch findRoute(std::string_view start, std::string_view destination) {
  for (const RouteDef& r : routes()) {
    if (r.from == start && r.to == destination) return {&r, false};
    if (r.to == start && r.from == destination) return {&r, true};
  }
  return {};
}

// Collects the far end of each route touching `place`: "X" yields AL, FE, TI. An unknown place
// gives an empty list.
std::vector<std::string> destinationsFrom(std::string_view place) {
  std::vector<std::string> out;
  for (const RouteDef& r : routes()) {
    if (r.from == place) out.push_back(r.to);
    if (r.to == place) out.push_back(r.from);
  }
  return out;
}

// Steps below 1 count as 1, and percent is clamped to 0..100. Going forward, the result is
// ceil(n*p/100) within 1..n, so n=11 and p=50 give (550+99)/100 = 6, while p=0 gives 1. Going
// backwards it counts down from n: p=50 gives left = 550 and step 6, p=100 gives left = 100 and
// step 1, and p=0 gives 11.
std::int64_t mapStep(std::int64_t steps, std::int64_t percent, bool reversed) {
  const std::int64_t n = std::max<std::int64_t>(steps, 1);
  const std::int64_t p = std::clamp<std::int64_t>(percent, 0, 100);
  if (!reversed) return std::clamp<std::int64_t>((n * p + 99) / 100, 1, n);
  // ceil(max(1, n - n*p/100)) in hundredths.
  const std::int64_t left = std::max<std::int64_t>(100, 100 * n - n * p);
  return std::min<std::int64_t>((left + 99) / 100, n);
}

bool isFacilityType(std::string_view type) { return type == kMine || type == kFactory || type == kResearchCentre; }

std::string facilityName(std::string_view type) {
  return type == kResearchCentre ? std::string("research centre") : std::string(type);
}

// Any other type, an unknown one included, gets the research centre's price.
Ores costOfAdding(std::string_view type) {
  if (type == kMine) return {50, 0, 0, 0};
  if (type == kFactory) return {100, 0, 0, 0};
  return {150, 50, 30, 10};
}

// Level 1 costs {50, 10, 0, 0} and level 3 costs {150, 30, 10, 0}; the fourth ore is never
// charged.
Ores costOfUpgrade(std::int64_t level) { return {50 * level, 10 * level, 5 * (level - 1), 0}; }

// Any type but a mine gets 5 per level, so a level-3 mine gives 30 and a level-3 factory 15.
std::int64_t facilityRate(std::string_view type, std::int64_t level) { return (type == kMine ? 10 : 5) * level; }

std::string WorkItemDef::image() const { return "constructs/" + itemCode + ".png"; }

const std::vector<WorkItemDef>& factoryProducts() {
  static const std::vector<WorkItemDef> list = {
      product("cannon-mk1", 20, {30, 5, 0, 0}, "", 1),
      product("cannon-mk2", 60, {60, 10, 10, 5}, "res-mk2-weapons", 2),
      product("hull-plate-mk1", 15, {40, 0, 0, 0}, "", 1),
      product("cargo-plate-mk1", 15, {20, 20, 0, 0}, "res-cargo", 1),
      product("engine-mk1", 30, {40, 10, 10, 0}, "", 1),
      product("engine-mk2", 80, {60, 20, 20, 10}, "res-engines", 3),
      product("armor-piercing-ammo", 5, {5, 0, 0, 0}, "", 1),
      product("anti-infantry-ammo", 5, {5, 0, 0, 0}, "", 1),
      product("box-small", 10, {20, 0, 0, 0}, "", 1),
  };
  return list;
}

const std::vector<WorkItemDef>& researches() {
  static const std::vector<WorkItemDef> list = {
      research("res-mk2-weapons", "Mk2 weapons", "Heavier guns for the factory to make.", 2, 40, {40, 10, 10, 0}),
      research("res-engines", "Better engines", "Diesel engines for faster boats.", 3, 60, {50, 20, 10, 5}),
      research("res-fish-radar", "Fish radar", "A radar that finds the shoals.", 2, 30, {20, 20, 5, 0}),
      research("res-ship-radar", "Ship radar", "A radar that spots other ships.", 3, 50, {30, 20, 10, 5}),
      research("res-cargo", "Cargo plates", "Expansion plates that add cargo room.", 1, 20, {20, 10, 0, 0}),
  };
  return list;
}

// Products are searched first. Their "prod-" codes and the "res-" research codes keep both tables
// from matching one code.
const WorkItemDef* findWorkItem(std::string_view code) {
  if (const WorkItemDef* found = findBy(factoryProducts(), code)) return found;
  return findBy(researches(), code);
}

std::string oreProduct(std::string_view oreCode) { return "ore-" + std::string(oreCode); }

std::string oreLabel(std::string_view oreCode) {
  const std::optional<Ore> ore = oreFromString(oreCode);
  if (!ore) return std::string(oreCode);
  switch (*ore) {
    case Ore::Al:
      return "Aluminium ore";
    case Ore::Cu:
      return "Copper ore";
    case Ore::Fe:
      return "Iron ore";
    case Ore::Ti:
      return "Titanium ore";
  }
  return std::string(oreCode);
}

SlotKind slotKindOf(std::string_view slotType) {
  static constexpr std::pair<SlotKind, std::string_view> kSlotTypes[] = {{SlotKind::Weapon, "weapon"},
                                                                         {SlotKind::Hull, "hull"},
                                                                         {SlotKind::Expansion, "expansion"},
                                                                         {SlotKind::Engine, "engine"},
                                                                         {SlotKind::Ammo, "ammo"}};
  for (const auto& [kind, text] : kSlotTypes) {
    if (text == slotType) return kind;
  }
  return SlotKind::None;
}

namespace {

constexpr std::pair<AmmoType, std::string_view> kAmmoItems[] = {{AmmoType::AntiInfantry, "anti-infantry-ammo"},
                                                                {AmmoType::ArmorPiercing, "armor-piercing-ammo"}};

const std::pair<AmmoType, std::string_view>* ammoItem(std::string_view itemCode) {
  for (const auto& entry : kAmmoItems) {
    if (entry.second == itemCode) return &entry;
  }
  return nullptr;
}

}  // namespace

// A code that is not an ammunition item also gives AntiInfantry.
AmmoType ammoTypeOf(std::string_view itemCode) {
  const auto* entry = ammoItem(itemCode);
  return entry ? entry->first : AmmoType::AntiInfantry;
}

// Ammunition is checked first, so an ammo item is Ammo even without part stats. Otherwise the
// first positive stat decides, in the order speed, attack, defense, inventory; a part with both
// speed and attack counts as an Engine.
SlotKind partKindOf(std::string_view itemCode) {
  const catalogue::PartStats* stats = catalogue::findPart(itemCode);
  if (ammoItem(itemCode)) return SlotKind::Ammo;
  if (!stats) return SlotKind::None;
  if (stats->speedModifier > 0) return SlotKind::Engine;
  if (stats->attackPoints > 0) return SlotKind::Weapon;
  if (stats->defensePoints > 0) return SlotKind::Hull;
  if (stats->inventoryBonus > 0) return SlotKind::Expansion;
  return SlotKind::None;
}

}  // namespace bcr::world
