/*
 * Builds the "inventory-branches" scenario on a copy of the session's game state and moves the
 * copy back in one step at the end. The `store` helper creates a location if it is absent and then
 * resets its capacity, boxes and items in place, so loading the scenario twice gives the same
 * stores. `boats` rebuilds the fleet from V1 and its V stores. The catch scripts are only returned
 * in the answer for the catch command; nothing here applies them.
 */
#include "core/testing/test_inventory_branches.h"

#include "core/model/store_rules.h"
#include "core/sim/context.h"
#include "core/sim/world_sim.h"

namespace bcr::testing {

namespace {

using nlohmann::json;
using Stock = std::vector<std::pair<const char*, std::int64_t>>;

InventoryLocation& store(GameState& s, const std::string& code, std::int64_t capacity, std::int64_t boxes,
                         const Stock& items) {
  // The location is looked up again after the push rather than taken from the pushed element. The
  // returned reference lasts only until `inventories` grows again.
  if (!s.findLocation(code)) s.inventories.push_back({code, capacity, {}, boxes});
  InventoryLocation& location = *s.findLocation(code);
  location.capacity = capacity;
  location.boxes = boxes;
  location.items.clear();
  for (const auto& [item, quantity] : items) s.addItem(location, item, quantity);
  return location;
}

void boats(GameState& s, std::int64_t now) {
  s.vehicles.clear();
  s.fights.clear();
  s.nextVehicleNumber = 1;
  // Vehicle numbering restarts at 1, so stores of earlier boats, whose codes start with "V", are
  // dropped first. The new V1 then gets a fresh store and no stale items.
  std::erase_if(s.inventories, [](const InventoryLocation& l) { return l.code.starts_with("V"); });
  VehicleState& first = worldsim::addVehicle(s, "Sea Breeze", "AL");
  first.expansionPlates = {{"cargo-plate-mk1", 1, AmmoType::AntiInfantry}};
  // The refit comes after the cargo plate is set, so `maxInventoryCapacity`, used as V1's capacity
  // just below, includes the plate.
  worldsim::refit(s, first);
  store(s, "V1", first.maxInventoryCapacity, 0,
        {{"salmon", 5}, {"perch", 6}, {"rope", 3}, {"box-small", 1}, {"old-anchor", 4}});
  worldsim::addVehicle(s, "Gull", "CU");
  worldsim::addVehicle(s, "Petrel", "X");
  worldsim::startJourney(worldsim::addVehicle(s, "Tern", "AL"), "CU", now, 0, 7);
}

json catches() {
  return {{"nothing", nullptr},
          {"find", json::array({{{"code", "bottle"}, {"quantity", 1}, {"isObtainable", false}}})},
          {"mixed", json::array({{{"code", "tuna"}, {"quantity", 1}},
                                 {{"code", "golden-carp"}, {"quantity", 1}},
                                 {{"code", "salmon"}, {"quantity", 5}},
                                 {{"code", "carp"}, {"quantity", 6}}})},
          {"tooBig", json::array({{{"code", "tuna"}, {"quantity", 5}}})},
          {"exact", json::array({{{"code", "cod"}, {"quantity", 6}}, {{"code", "salmon"}, {"quantity", 2}}})}};
}

}  // namespace

json loadInventoryBranches(Context& c) {
  Session& session = c.requireSession();
  const std::int64_t now = c.now();
  // Works on a copy: if anything below throws, `session.state` is untouched.
  GameState s = session.state;
  s.profession = Profession::Fisherman;
  s.home = "AL";
  s.ecoSystem = EcoSystem::Sea;
  store(s, kLakeHome, 50, 0,
        {{"salmon", 6}, {"trout", 5}, {"carp", 4}, {"scrap-metal", 20}, {"old-anchor", 4}, {"bait", 2}});
  store(s, "AL", 120, 0,
        {{"sea-chest", 2},
         {"old-anchor", 2},
         {"rope", 5},
         {"salmon", 3},
         {"trout", 2},
         {"golden-carp", 1},
         {"tuna", 2},
         {"cannon-mk1", 1},
         {"box-small", 2},
         {"engine-mk2", 1},
         {"anti-infantry-ammo", 5},
         {"armor-piercing-ammo", 6},
         {"hull-plate-mk1", 5},
         {"cod", 49}});
  store(s, "CU", 120, 3, {{"cannon-mk1", 30}, {"scrap-metal", 60}});
  store(s, "FE", 120, 3, {{"lucky-token", 3}, {"scrap-metal", 119}});
  store(s, "TI", 60, 0, {});
  boats(s, now);
  s.meldCount = 9;
  s.maxMeldCount = 10;
  // Ties the count of 9 to today's meld day, so it is read as today's count.
  s.meldDay = stores::meldDayOf(now);
  s.meldsDone = {"sea-chest"};
  s.achievements = {"first-catch", "sea-legs", "builder"};
  s.fishKnown = {"salmon", "trout", "perch", "tuna", "golden-carp"};
  s.fishCaught = 20;
  s.autoRelease = {"perch", "trout"};
  s.autoReleaseLocked = {"perch"};
  s.fishing = {};
  s.fishingCooldownUntil = 0;
  s.worldDirty = true;
  // The session sees the whole scenario at once; `worldDirty` above is set on the copy so it
  // arrives with it.
  session.state = std::move(s);
  return {{"ok", true}, {"catches", catches()}};
}

}  // namespace bcr::testing
