/*
 * Builds the JSON records the client reads to learn what may be done with a city, a facility or a
 * boat, along with the lists and prices that go with them. Each builder takes permission flags its
 * caller has already decided and writes them as given, next to costs and names drawn from the
 * world catalogue. Boat routes, equipment and the news feed also read the game state: the boat's
 * anchorage, the city's store, the player's vehicles and the route tallies. The news feed mixes
 * the player's own boats with simulated traffic that stays the same for every `now` in one window
 * of `now / 600`.
 */
#include "core/records/world_option_records.h"

#include <algorithm>
#include <map>

#include "core/model/catalogue.h"
#include "core/records/world_records.h"

namespace bcr::records {

// The three construction costs come from the catalogue, not from the flags, so they are written
// even when the matching can-add flag is false.
Json cityOptions(const CityFlags& f) {
  return Json{{"canAddMine", f.canAddMine},
              {"canAddFactory", f.canAddFactory},
              {"canAddResearchCentre", f.canAddResearchCentre},
              {"canOpenInventory", f.canOpenInventory},
              {"canOpenMarket", f.canOpenMarket},
              {"costOfAddingMine", ores(world::costOfAdding(world::kMine))},
              {"costOfAddingFactory", ores(world::costOfAdding(world::kFactory))},
              {"costOfAddingResearchCentre", ores(world::costOfAdding(world::kResearchCentre))}};
}

// canViewStats is true for every facility. The upgrade cost is looked up for the facility's
// current level, and the dismantle gain is half of what was spent on it.
Json facilityOptions(const FacilityState& facility, const FacilityFlags& f) {
  return Json{{"canDismantle", f.canDismantle},
              {"canUpgrade", f.canUpgrade},
              {"canAssignNewWork", f.canAssignNewWork},
              {"canCancelWork", f.canCancelWork},
              {"canViewStats", true},
              {"canSetAutoWork", f.canSetAutoWork},
              {"isAutoWorkSet", f.isAutoWorkSet},
              {"costOfUpgrade", ores(world::costOfUpgrade(facility.level))},
              {"dismantleGain", ores(facility.spent.half())}};
}

Json vehicleOptions(const VehicleState& boat, const VehicleFlags& f) {
  Json routes = Json::array();
  // A boat counts as anchored only when it has no route start and a non-empty anchorage. A boat
  // under way, or lying nowhere, gets an empty embarkableRoutes list, not a missing key.
  const bool anchored = boat.route.start.empty() && !boat.anchoredAt.empty();
  if (anchored) {
    // The start place is looked up once, before the loop. Both names fall back to the raw code
    // when the catalogue lacks the place.
    const world::PlaceDef* start = world::findPlace(boat.anchoredAt);
    for (const std::string& destination : world::destinationsFrom(boat.anchoredAt)) {
      const world::RouteMatch match = world::findRoute(boat.anchoredAt, destination);
      const world::PlaceDef* place = world::findPlace(destination);
      // The distance is the route's step count times kDistancePerStep, so a 3-step route reports 3
      // × kDistancePerStep.
      routes.push_back(Json{{"startPoint", boat.anchoredAt},
                            {"destinationPoint", destination},
                            {"distance", match.route->steps * world::kDistancePerStep},
                            {"destinationName", place ? place->name : destination},
                            {"startPointName", start ? start->name : boat.anchoredAt}});
    }
  }
  return Json{{"canEquip", f.canEquip},
              {"canOpenInventory", true},
              {"canEmbark", f.canEmbark},
              {"canRepair", f.canRepair},
              {"canPayForRepair", f.canPayForRepair},
              {"canViewStats", true},
              {"maxHealth", std::max<std::int64_t>(boat.maxHealth, 1)},
              {"currentHealth", boat.health},
              {"embarkableRoutes", std::move(routes)}};
}

// Writes one record per work item, in the order the caller passes them.
Json workItems(const GameState& state, const std::vector<const world::WorkItemDef*>& items) {
  Json out = Json::array();
  for (const world::WorkItemDef* item : items) {
    // A code starting with "res-" is a research item and is always reported as not done. Any other
    // item counts as done when it needs no research or the state has already researched what it
    // needs.
    const bool research = item->code.rfind("res-", 0) == 0;
    out.push_back(Json{{"code", item->code},
                       {"label", item->label},
                       {"imgUrl", item->image()},
                       {"tier", item->tier},
                       {"description", item->description},
                       {"researchDone", research ? false : item->research.empty() || state.researched(item->research)},
                       {"workRequired", item->workRequired},
                       {"cost", ores(item->cost)}});
  }
  return out;
}

Json equipment(const GameState& state, const VehicleState& boat, world::SlotKind kind) {
  // A store is read only when the boat has no route started and lies in a catalogue city.
  // Otherwise the location fields are empty strings, MaxCapacity is 0 and Items is absent.
  const bool inCity = boat.route.start.empty() && catalogue::findCity(boat.anchoredAt);
  const InventoryLocation* store = inCity ? state.findLocation(boat.anchoredAt) : nullptr;
  Json out = objectWithRoom(5);
  out["LocationCode"] = inCity ? boat.anchoredAt : std::string();
  out["LocationLabel"] = inCity ? catalogue::locationLabel(boat.anchoredAt) : std::string();
  out["MaxCapacity"] = store ? store->capacity : std::int64_t{0};
  out["CurrentCapacity"] = volumeReal(store ? usedHundredths(*store) : 0);
  if (!store) return out;
  Json items = Json::array();
  for (const StoredItem& stored : store->items) {
    // Only stock with a positive quantity and of the requested part kind is listed. A code unknown
    // to the catalogue still appears, labelled by its code, with empty description and image and
    // tier 1.
    if (stored.quantity <= 0 || world::partKindOf(stored.code) != kind) continue;
    const catalogue::ItemDef* def = catalogue::findItem(stored.code);
    items.push_back(Json{{"ID", stored.id},
                         {"Code", stored.code},
                         {"Label", def ? def->label : stored.code},
                         {"Description", def ? def->description : std::string()},
                         {"Image", def ? def->image() : std::string()},
                         {"Quantity", stored.quantity},
                         {"Tier", static_cast<std::int64_t>(def ? def->tier : 1)}});
  }
  out["Items"] = std::move(items);
  return out;
}

// The missing health times the per-point price. A boat with health above its maximum gives 0
// rather than a negative total. For example, max 100 and health 70 give 30 × kRepairSatPerPoint.
std::int64_t repairTotal(const VehicleState& boat) {
  return std::max<std::int64_t>(boat.maxHealth - boat.health, 0) * world::kRepairSatPerPoint;
}

Json repairPrice(const VehicleState& boat) {
  // Unlike vehicleOptions, this writes maxHealth unclamped.
  return Json{{"currentHealth", boat.health},
              {"maxHealth", boat.maxHealth},
              {"pricePerUnit", world::kRepairSatPerPoint},
              {"total", repairTotal(boat)}};
}

namespace {

// Simulated traffic on a route, the same for the same ten minutes.
std::int64_t simulated(std::int64_t now, std::size_t route, std::uint64_t salt, std::int64_t range) {
  // Integer division gives every `now` in the same 600-wide window the same value, so repeated
  // calls inside a window return identical counts. For example, now 1200 and 1799 both give window
  // 2.
  const std::uint64_t window = static_cast<std::uint64_t>(now / 600);
  // The window, the route index and the salt are mixed into one value, so each salt yields a
  // separate number for the same route and window. Using route + 1 stops route 0 from zeroing its
  // term.
  const std::uint64_t mixed = (window * 0x9E3779B97F4A7C15ull) ^ ((route + 1) * 0xBF58476D1CE4E5B9ull) ^ salt;
  // The high bits of the mix are reduced modulo range, giving 0 to range − 1. Range must be
  // positive.
  return static_cast<std::int64_t>((mixed >> 33) % static_cast<std::uint64_t>(range));
}

}  // namespace

Json newsFeed(const GameState& state, std::int64_t now) {
  Json routes = Json::array();
  const auto& defs = world::routes();
  // Writes one entry per route definition, in catalogue order.
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const world::RouteDef& def = defs[i];
    // Baseline traffic is 0–5 fishing boats, 0–3 pirate boats, 0–39 tier-1 units and 0–14 tier-2
    // units. Each count uses its own salt, so the counts vary independently.
    std::int64_t fishing = simulated(now, i, 1, 6);
    std::int64_t pirates = simulated(now, i, 2, 4);
    std::map<std::int64_t, std::int64_t> byTier{{1, simulated(now, i, 3, 40)}, {2, simulated(now, i, 4, 15)}};
    for (const VehicleState& boat : state.vehicles) {
      // Only the player's boats that are under way, and whose start and destination resolve to
      // this very route definition, add to the counts.
      if (boat.route.start.empty() || world::findRoute(boat.route.start, boat.route.destination).route != &def) {
        continue;
      }
      // Every matching boat counts on the side of the player's profession: a pirate player's boats
      // raise the pirate count, and anyone else's raise the fishing count.
      ++(state.profession == Profession::Pirate ? pirates : fishing);
      if (const InventoryLocation* hold = state.findLocation(boat.code)) {
        for (const StoredItem& item : hold->items) {
          const catalogue::ItemDef* item_def = catalogue::findItem(item.code);
          // Cargo in the boat's hold adds to its item's tier. Items unknown to the catalogue go to
          // tier 1, and a tier missing from the map is created on first use.
          byTier[item_def ? item_def->tier : 1] += item.quantity;
        }
      }
    }
    // Sunk counts come from the tally whose prefix matches the route. When there is no tally, both
    // are 0.
    auto tally = std::find_if(state.routeTallies.begin(), state.routeTallies.end(),
                              [&](const RouteTally& t) { return t.prefix == def.prefix; });
    Json tiers = Json::array();
    // std::map walks tiers in ascending order, and tiers whose total is still 0, baseline
    // included, are left out.
    for (const auto& [tier, quantity] : byTier) {
      if (quantity > 0) tiers.push_back(Json{{"tier", tier}, {"totalQuantity", quantity}});
    }
    routes.push_back(Json{{"startPoint", def.from},
                          {"destinationPoint", def.to},
                          {"totalFishingBoats", fishing},
                          {"totalPirateBoats", pirates},
                          {"totalDestroyedFishingBoats", tally == state.routeTallies.end() ? 0 : tally->sunkFishing},
                          {"totalDestroyedPirateBoats", tally == state.routeTallies.end() ? 0 : tally->sunkPirate},
                          {"inventoryInfo", std::move(tiers)}});
  }
  return Json{{"routeInfo", std::move(routes)}};
}

}  // namespace bcr::records
