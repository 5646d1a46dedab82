/*
 * Builds the "sea-branches" scenario, for a fisherman or its pirate variant, and provides
 * `builtFacility`. The load works on a copy of the state: the home part sets profession, ores,
 * balance, the city stores with parts and the built cities. The fleet part then creates boats in a
 * fixed order, so their numbers V1 to V25 match the vehicles the fights name. The copy is moved
 * into the session and queued battles are cleared before the four fights are queued. That order
 * matters because `fightOn` reads the profession from the installed session.
 */
#include "core/testing/test_sea_branches.h"

#include "core/model/world_catalogue.h"
#include "core/sim/context.h"
#include "core/sim/world_sim.h"
#include "core/testing/test_battle.h"

namespace bcr::testing {

namespace {

using nlohmann::json;
namespace w = bcr::world;

// The refit comes after weapons and plates are set, so `maxHealth` reflects them before health is
// filled.
VehicleState& boat(GameState& s, const std::string& label, const std::string& place) {
  VehicleState& v = worldsim::addVehicle(s, label, place);
  v.weapons = {{"cannon-mk1", 1, AmmoType::ArmorPiercing}};
  v.hullPlates = {{"hull-plate-mk1", 1, AmmoType::AntiInfantry}};
  worldsim::refit(s, v);
  v.health = v.maxHealth;
  return v;
}

// A boat under way from `from` to `to`, `percent` done, with no encounter ahead.
VehicleState& sailing(GameState& s, const std::string& label, const std::string& from, const std::string& to,
                      std::int64_t percent, std::int64_t now) {
  VehicleState& v = boat(s, label, from);
  const w::RouteMatch match = w::findRoute(from, to);
  // With no route between the places, 30 steps and a one-year span are used, so such a boat stays
  // under way.
  const std::int64_t steps = match.route ? match.route->steps : 30;
  const std::int64_t span = match.route ? worldsim::journeySeconds(v, steps) : 365 * 24 * 3600;
  // Departure is backdated by `percent` of the span: a span of 1000 s at 20 percent departed 200 s
  // ago. The seed is the label's hash, so each label gives its own journey.
  worldsim::startJourney(v, to, now - percent * span / 100, 0, std::hash<std::string>{}(label));
  // These route fields are overwritten after `startJourney`, so steps, arrival and distance done
  // match the chosen percent.
  v.route.steps = steps;
  v.route.expectedArrivalTime = v.route.departureTime + span;
  v.route.distanceDone = percent;
  return v;
}

void fill(GameState& s, const std::string& location, const std::vector<std::pair<const char*, std::int64_t>>& items) {
  // The location must already exist, since the lookup is dereferenced directly.
  for (const auto& [code, quantity] : items) s.addItem(*s.findLocation(location), code, quantity);
}

void cities(GameState& s, std::int64_t now) {
  FacilityState mine = builtFacility(w::kMine, 2);
  worldsim::startMineCycle(mine, "al", now);
  FacilityState factory = builtFacility(w::kFactory, 3);
  factory.autoWork = true;
  worldsim::startWork(factory, *w::findWorkItem("prod-cannon-mk1"), now);
  FacilityState cuMine = builtFacility(w::kMine, 1);
  worldsim::startMineCycle(cuMine, "cu", now);
  s.cities = {{"AL", {mine, factory, builtFacility(w::kResearchCentre, 5)}},
              {"CU", {builtFacility(w::kFactory, 1), cuMine}},
              {"TI", {builtFacility(w::kResearchCentre, 1), builtFacility("shipyard", 1)}}};
  s.researchDone = {"res-cargo", "res-mk2-weapons", "res-fish-radar"};
}

json fightOn(Context& c, const std::string& vehicle, bool playerWins, json sunk, json spoils, int rounds) {
  const Profession profession = c.requireSession().state.profession;
  // A loss is recorded as a win for the other profession: fisherman against pirate.
  const Profession other = profession == Profession::Pirate ? Profession::Fisherman : Profession::Pirate;
  return queueBattle(c, {{"vehicle", vehicle},
                         {"winner", toString(playerWins ? profession : other)},
                         {"sunk", std::move(sunk)},
                         {"spoils", std::move(spoils)},
                         {"rounds", rounds}});
}

// The player's side of the sea test: a profession, home and purse, the four
// city stores with the parts to fit, and the built cities.
void seaBranchesHome(GameState& s, bool pirate, std::int64_t now) {
  s.profession = pirate ? Profession::Pirate : Profession::Fisherman;
  s.home = "AL";
  s.ecoSystem = EcoSystem::Sea;
  s.ores = {5000, 2000, 1000, 500};
  // The balance is raised to at least 10,000,000 sat and never lowered.
  s.balanceSat = std::max<std::int64_t>(s.balanceSat, 10'000'000);
  s.vehicles.clear();
  s.fights.clear();
  s.nextVehicleNumber = 1;
  // Every store except the lake home is dropped, which also removes old boat stores. The four city
  // stores are then recreated empty: AL with 120, the rest with 60.
  std::erase_if(s.inventories, [](const InventoryLocation& l) { return l.code != kLakeHome; });
  for (const char* city : {"AL", "CU", "FE", "TI"}) s.inventories.push_back({city, city[0] == 'A' ? 120 : 60, {}});
  cities(s, now);
  fill(s, "AL",
       {{"cannon-mk1", 2},
        {"cannon-mk2", 1},
        {"hull-plate-mk1", 2},
        {"cargo-plate-mk1", 2},
        {"engine-mk2", 1},
        {"armor-piercing-ammo", 10},
        {"anti-infantry-ammo", 10}});
  fill(s, "CU", {{"cannon-mk1", 30}});
}

// The fleet, lying and under way, numbered V1 onwards in the order made: the
// fights and the tests find its boats by those numbers.
void seaBranchesFleet(GameState& s, std::int64_t now) {
  VehicleState& first = boat(s, "Sea Breeze", "AL");
  first.expansionPlates = {{"cargo-plate-mk1", 1, AmmoType::AntiInfantry}};
  worldsim::refit(s, first);
  fill(s, "V1", {{"salmon", 3}});
  boat(s, "Gull", "AL");
  fill(s, "V2", {{"scrap-metal", 2}});
  boat(s, "Petrel", "AL");
  // The twelve skiffs become V4 to V15 at X; the next lines damage V4 (Skiff 1) and strip V5's
  // (Skiff 2) engine.
  for (int i = 1; i <= 12; ++i) boat(s, "Skiff " + std::to_string(i), "X");
  s.findVehicle("V4")->health = 40;
  s.findVehicle("V5")->engine = {};
  sailing(s, "Tern", "AL", "CU", 20, now);
  sailing(s, "Puffin", "AL", "CU", 20, now);
  sailing(s, "Heron", "X", "AL", 30, now);
  sailing(s, "Cormorant", "X", "TI", 60, now);
  sailing(s, "Albatross", "AL", "TI", 50, now);
  VehicleState& mending = boat(s, "Kittiwake", "CU");
  mending.health = 50;
  mending.repairStartedAt = now;
  mending.repairFromHealth = 50;
  boat(s, "Shearwater", "FE").health = 0;
  sailing(s, "Guillemot", "FE", "Y", 50, now);
  sailing(s, "Fulmar", "Y", "TI", 40, now);
  // V24 is Fulmar, the eleventh boat after the skiffs, counting Tern as V16.
  fill(s, "V24", {{"salmon", 2}});
  sailing(s, "Skua", "CU", "FE", 55, now);
}

// Four fights queued, won and lost, with and without spoils; their keys.
json seaBranchesFights(Context& c, bool pirate) {
  // The spoils of the first fight are scrap metal for a pirate and cod for a fisherman.
  const json fish = json::array({{{"code", pirate ? "scrap-metal" : "cod"}, {"quantity", 2}}});
  json keys = json::array();
  keys.push_back(fightOn(c, "V23", true, {pirate ? "fisherman" : "pirate"}, fish, 4).at("fightKey"));
  keys.push_back(fightOn(c, "V24", false, {pirate ? "pirate" : "fisherman"},
                         json::array({{{"code", "salmon"}, {"quantity", 1}}}), 5)
                     .at("fightKey"));
  keys.push_back(fightOn(c, "V25", true, json::array(), json::array(), 0).at("fightKey"));
  // A second fight on V23, lost with both sides sunk and no spoils.
  keys.push_back(fightOn(c, "V23", false, {"pirate", "fisherman"}, json::array(), 3).at("fightKey"));
  return keys;
}

}  // namespace

// The cost spent is the cost of adding plus each upgrade below the level. Level 3, for example,
// gives `costOfAdding` + `costOfUpgrade(1)` + `costOfUpgrade(2)`.
FacilityState builtFacility(const std::string& type, std::int64_t level) {
  FacilityState f;
  f.type = type;
  f.level = level;
  f.rate = world::facilityRate(type, level);
  f.spent = world::costOfAdding(type);
  for (std::int64_t l = 1; l < level; ++l) f.spent += world::costOfUpgrade(l);
  return f;
}

json loadSeaBranches(Context& c, bool pirate) {
  Session& session = c.requireSession();
  const std::int64_t now = c.now();
  GameState s = session.state;
  seaBranchesHome(s, pirate, now);
  seaBranchesFleet(s, now);
  s.worldDirty = true;
  session.state = std::move(s);
  // Battles are cleared after the new state is installed and before the fights are queued, so only
  // these four remain queued.
  session.events.battles.clear();
  return {{"ok", true}, {"fightKeys", seaBranchesFights(c, pirate)}};
}

}  // namespace bcr::testing
