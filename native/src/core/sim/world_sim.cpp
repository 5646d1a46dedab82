/*
 * Advances the player's boats and city facilities to the time given, on each call. A boat on a
 * route either meets its seeded fight at the encounter percentage, sails on, or arrives; an
 * anchored boat heals while it is being repaired. Factories and research centres finish work, and
 * auto work chains restarts from each end time, while mines pay ore for every whole cycle.
 * finishFight applies a fight's outcome to its boat and lets a held journey resume. Changes that
 * affect the world view set worldDirty.
 */
#include "core/sim/world_sim.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/model/catalogue.h"
#include "core/model/progress.h"
#include "core/model/store_rules.h"
#include "core/sim/chain.h"
#include "core/sim/fight_sim.h"
#include "core/sim/session.h"

namespace bcr::worldsim {

namespace {

// Caps the completions one facility gets in one call.
constexpr int kMaxRunsPerAdvance = 1000;  // auto work restarts caught up in one call

std::int64_t percentAt(const RouteState& r, std::int64_t time) {
  // A span of at least one second avoids dividing by zero; for example departure 1000, arrival
  // 1600 and time 1300 give 50.
  const std::int64_t span = std::max<std::int64_t>(r.expectedArrivalTime - r.departureTime, 1);
  return std::clamp<std::int64_t>((time - r.departureTime) * 100 / span, 0, 100);
}

bool reversed(const RouteState& r) { return world::findRoute(r.start, r.destination).reversed; }

// Moves the journey's percentage, and marks the world dirty when the map step changes.
void moveTo(GameState& state, VehicleState& boat, std::int64_t percent) {
  const std::int64_t before = currentStep(boat);
  boat.route.distanceDone = percent;
  // Dirty only when the map step changes, not on every percent moved.
  if (currentStep(boat) != before) state.worldDirty = true;
}

// A fisherman's boat brings some fish home from every journey, as far as its hold allows.
void collectFish(GameState& state, EventQueue& events, const VehicleState& boat, std::uint64_t seed) {
  InventoryLocation* hold = state.findLocation(boat.code);
  if (!hold || state.profession != Profession::Fisherman) return;
  static constexpr const char* kCatch[] = {"perch", "carp", "cod", "eel"};
  // The seed is mixed with a constant, so the catch is drawn differently from the fight drawn from
  // the same seed.
  std::mt19937_64 rng(seed ^ 0x9E3779B97F4A7C15ull);
  const char* code = kCatch[std::uniform_int_distribution<int>(0, 3)(rng)];
  const std::int64_t wanted = std::uniform_int_distribution<std::int64_t>(1, 3)(rng);
  // The catch is cut to what the hold has room for; a full hold catches nothing.
  const std::int64_t caught = stores::unitsThatFit(*hold, code, wanted);
  if (caught <= 0) return;
  state.addItem(*hold, code, caught);
  ++events.newInventoryEvents;
}

void arrive(GameState& state, EventQueue& events, VehicleState& boat) {
  // Destination and seed are copied first, because anchorAt clears the route.
  const std::string destination = boat.route.destination;
  const std::uint64_t seed = boat.route.fightSeed;
  boat.lastStart = boat.route.start;
  anchorAt(boat, destination);
  state.worldDirty = true;
  const world::PlaceDef* place = world::findPlace(destination);
  events.snacks.push_back({boat.label + " arrived at " + (place ? place->name : destination) + ".", ""});
  collectFish(state, events, boat, seed);
}

void meet(Session& session, VehicleState& boat) {
  GameState& state = session.state;
  RouteState& r = boat.route;
  const std::int64_t span = std::max<std::int64_t>(r.expectedArrivalTime - r.departureTime, 1);
  // The encounter time is rounded up: span 600 and encounterPercent 37 give (22200 + 99) / 100 =
  // 222 seconds after departure, the same moment advanceJourney tests.
  const std::int64_t time = r.departureTime + (r.encounterPercent * span + 99) / 100;
  moveTo(state, boat, r.encounterPercent);
  const std::string key = fights::fightKey(state.nextFightId++);
  FightRecord fight = fights::resolve(state, boat, session.userName, key, time, currentStep(boat), r.fightSeed);
  const world::RouteMatch match = world::findRoute(r.start, r.destination);
  // A route not found leaves an empty prefix, which bumpTally skips.
  fight.route = match.route ? match.route->prefix : "";
  // Setting fightKey holds the journey until finishFight releases it.
  r.fightKey = key;
  state.fights.push_back(std::move(fight));
  session.events.battles.push_back(key);
  state.worldDirty = true;
}

void advanceJourney(Session& session, VehicleState& boat, std::int64_t now) {
  RouteState& r = boat.route;
  if (!r.fightKey.empty()) return;  // held by its fight until the fight is finished
  // A zero encounterPercent means no fight. The encounter is checked before arrival, so a call
  // made after the arrival time still meets the fight first.
  if (r.encounterPercent > 0) {
    const std::int64_t span = std::max<std::int64_t>(r.expectedArrivalTime - r.departureTime, 1);
    if (now >= r.departureTime + (r.encounterPercent * span + 99) / 100) {
      meet(session, boat);
      return;
    }
  }
  if (now >= r.expectedArrivalTime) {
    arrive(session.state, session.events, boat);
  } else {
    moveTo(session.state, boat, percentAt(r, now));
  }
}

void advanceRepair(GameState& state, VehicleState& boat, std::int64_t now) {
  if (boat.repairStartedAt <= 0) return;
  // Health is repairFromHealth plus one point per kRepairSecondsPerPoint elapsed, capped at
  // maxHealth; a start time in the future counts as nothing healed.
  const std::int64_t healed = (now - boat.repairStartedAt) / world::kRepairSecondsPerPoint;
  boat.health = std::min(boat.maxHealth, boat.repairFromHealth + std::max<std::int64_t>(healed, 0));
  if (boat.health >= boat.maxHealth) {
    boat.repairStartedAt = 0;
    boat.crewCount = world::kStartingCrew;  // new hands sign on as the repair ends
    state.worldDirty = true;
  }
}

void advanceMine(GameState& state, const std::string& city, FacilityState& mine, std::int64_t now) {
  const catalogue::CityDef* def = catalogue::findCity(city);
  if (!def) return;
  if (mine.work.productCode.empty()) startMineCycle(mine, def->oreCode, now);
  if (now < mine.work.endTime) return;
  // Every whole cycle since endTime counts: endTime 1000, a 600-second cycle and now 2300 give
  // 1300 / 600 + 1 = 3 cycles, and the next cycle starts at 2200.
  const std::int64_t cycles = (now - mine.work.endTime) / world::kMineCycleSeconds + 1;
  // An ore code without a slot in state.ores pays nothing, but the cycle still moves on.
  if (std::int64_t* ore = state.ores.slot(def->oreCode)) *ore += cycles * mine.rate;
  startMineCycle(mine, def->oreCode, mine.work.endTime + (cycles - 1) * world::kMineCycleSeconds);
}

// Ends a finished work; false when its product waits for room in the city's store.
bool completeWork(GameState& state, EventQueue& events, const std::string& city, FacilityState& facility) {
  const world::WorkItemDef* item = world::findWorkItem(facility.work.productCode);
  const std::string cityName = catalogue::locationLabel(city);
  if (item && facility.type == world::kFactory) {
    // Without a store location for the city, the work finishes with nothing added.
    if (InventoryLocation* store = state.findLocation(city)) {
      const catalogue::ItemDef* made = catalogue::findItem(item->itemCode);
      if (made && freeHundredths(*store) < made->volumeHundredths) return false;
      state.addItem(*store, item->itemCode, 1);
      ++events.newInventoryEvents;
    }
    events.snacks.push_back({item->label + " is ready in " + cityName + ".", "facility_built.mp3"});
  } else if (item) {
    // A research code is recorded only once.
    if (!state.researched(item->code)) state.researchDone.push_back(item->code);
    events.snacks.push_back({"Research done in " + cityName + ": " + item->label + ".", "facility_built.mp3"});
  }
  const std::int64_t endedAt = facility.work.endTime;
  facility.work = {};
  state.worldDirty = true;
  // Auto work starts the same product again at once, paying its ore again.
  if (item && facility.type == world::kFactory && facility.autoWork && state.ores.covers(item->cost)) {
    state.ores -= item->cost;
    // The restart begins at the old end time, not at now, so runs missed while away chain back to
    // back in advanceFacilities.
    startWork(facility, *item, endedAt);
  }
  return true;
}

void advanceFacilities(Session& session, std::int64_t now) {
  GameState& state = session.state;
  for (CityState& city : state.cities) {
    for (FacilityState& facility : city.facilities) {
      if (facility.type == world::kMine) {
        advanceMine(state, city.code, facility, now);
        continue;
      }
      for (int runs = 0;
           runs < kMaxRunsPerAdvance && !facility.work.productCode.empty() && facility.work.endTime <= now; ++runs) {
        // A product waiting for store room stops this facility until a later call.
        if (!completeWork(state, session.events, city.code, facility)) break;
      }
    }
  }
}

void bumpTally(GameState& state, const std::string& prefix, const FightRecord& fight) {
  if (prefix.empty()) return;
  auto tally = std::find_if(state.routeTallies.begin(), state.routeTallies.end(),
                            [&](const RouteTally& t) { return t.prefix == prefix; });
  // A prefix gets its tally on its first finished fight.
  if (tally == state.routeTallies.end()) tally = state.routeTallies.insert(state.routeTallies.end(), {prefix, 0, 0});
  if (fight.fisherman.sunk) ++tally->sunkFishing;
  if (fight.pirate.sunk) ++tally->sunkPirate;
}

// Adds won spoils as far as the hold allows, or removes lost ones; true when the cargo changed.
bool moveSpoils(GameState& state, const FightRecord& fight, InventoryLocation& hold) {
  bool changed = false;
  for (const FightSpoil& spoil : fight.spoils) {
    if (fight.youAre == FightOutcome::Looser) {
      for (auto& item : hold.items) {
        if (item.code != spoil.code || item.quantity <= 0) continue;
        // Each stack of the lost code loses up to the spoil's quantity on its own.
        item.quantity -= std::min(item.quantity, spoil.quantity);
        changed = true;
      }
      continue;
    }
    const catalogue::ItemDef* def = catalogue::findItem(spoil.code);
    if (!def) continue;
    // Room is counted by free volume; an item of zero volume always fits in full, and an unknown
    // code is skipped.
    const std::int64_t fits = def->volumeHundredths > 0 ? freeHundredths(hold) / def->volumeHundredths : spoil.quantity;
    const std::int64_t taken = std::min(fits, spoil.quantity);
    if (taken <= 0) continue;
    state.addItem(hold, spoil.code, taken);
    changed = true;
  }
  // Stacks emptied by losses are removed.
  erase_if(hold.items, [](const StoredItem& item) { return item.quantity <= 0; });
  return changed;
}

}  // namespace

std::int64_t currentStep(const VehicleState& boat) {
  const RouteState& r = boat.route;
  // An anchored boat, with no route start, is at step 0.
  if (r.start.empty()) return 0;
  return world::mapStep(std::max<std::int64_t>(r.steps, 1), r.distanceDone, reversed(r));
}

std::int64_t journeySeconds(const VehicleState& boat, std::int64_t steps) {
  const catalogue::PartStats* engine = catalogue::findPart(boat.engine.code);
  // A missing engine or a modifier of zero or less counts as speed 1; for example 4 steps at speed
  // 2 take 2 * kStepSeconds, and never less than one second.
  const double speed = engine && engine->speedModifier > 0 ? engine->speedModifier : 1.0;
  return std::max<std::int64_t>(1, std::llround(static_cast<double>(steps * world::kStepSeconds) / speed));
}

void startJourney(VehicleState& boat, const std::string& destination, std::int64_t now, std::int64_t encounterPercent,
                  std::uint64_t seed) {
  const world::RouteMatch match = world::findRoute(boat.anchoredAt, destination);
  // An unknown route counts as one step.
  const std::int64_t steps = match.route ? match.route->steps : 1;
  RouteState r;
  r.start = boat.anchoredAt;
  r.destination = destination;
  r.steps = steps;
  r.distance = steps * world::kDistancePerStep;
  r.distanceDone = 0;
  r.departureTime = now;
  r.expectedArrivalTime = now + journeySeconds(boat, steps);
  r.encounterPercent = encounterPercent;
  r.fightSeed = seed;
  char hash[65];
  std::mt19937_64 rng(seed);
  // Four 64-bit draws, each written as 16 hex digits, fill the 64 characters; each snprintf writes
  // its terminator one byte later, hence the 65-byte buffer. The same seed always gives the same
  // hash.
  for (int i = 0; i < 64; i += 16) std::snprintf(hash + i, 17, "%016llx", static_cast<unsigned long long>(rng()));
  r.transactionHash.assign(hash, 64);
  boat.route = std::move(r);
  boat.anchoredAt.clear();
  boat.anchoringPointName.clear();
}

void anchorAt(VehicleState& boat, const std::string& place) {
  const world::PlaceDef* def = world::findPlace(place);
  boat.route = {};
  boat.anchoredAt = place;
  // Without a place definition, the harbour name falls back to the place code.
  boat.anchoringPointName = def ? def->harbourName : place;
}

void refit(GameState& state, VehicleState& boat) {
  std::int64_t defense = 0;
  for (const auto& plate : boat.hullPlates) {
    // Parts missing from the catalogue add nothing.
    if (const catalogue::PartStats* stats = catalogue::findPart(plate.code)) defense += stats->defensePoints;
  }
  std::int64_t cargo = 0;
  for (const auto& plate : boat.expansionPlates) {
    if (const catalogue::PartStats* stats = catalogue::findPart(plate.code)) cargo += stats->inventoryBonus;
  }
  boat.maxHealth = world::kBaseHealth + defense;
  // Health is clamped after maxHealth changes, so removing a plate never leaves health above the
  // maximum.
  boat.health = std::clamp<std::int64_t>(boat.health, 0, boat.maxHealth);
  boat.maxInventoryCapacity = world::kBaseCargo + cargo;
  if (InventoryLocation* hold = state.findLocation(boat.code)) hold->capacity = boat.maxInventoryCapacity;
}

VehicleState& addVehicle(GameState& state, const std::string& label, const std::string& place) {
  VehicleState boat;
  boat.code = "V" + std::to_string(state.nextVehicleNumber++);
  boat.label = label;
  boat.image = world::boatImage(state.profession);
  boat.engine = {"engine-mk1", 1, AmmoType::AntiInfantry};
  boat.crewCount = world::kStartingCrew;
  anchorAt(boat, place);
  // The hold is created before refit so refit can set its capacity.
  state.inventories.push_back({boat.code, world::kBaseCargo, {}});
  state.vehicles.push_back(std::move(boat));
  refit(state, state.vehicles.back());
  state.vehicles.back().health = state.vehicles.back().maxHealth;
  state.worldDirty = true;
  // The reference points into state.vehicles and can move when another boat is added.
  return state.vehicles.back();
}

void startWork(FacilityState& facility, const world::WorkItemDef& item, std::int64_t now) {
  const std::int64_t rate = std::max<std::int64_t>(facility.rate, 1);
  // Seconds are rounded up, and the rate is at least 1: workRequired 5 at rate 4 gives (300 + 3) /
  // 4 = 75.
  const std::int64_t seconds = (item.workRequired * 60 + rate - 1) / rate;
  facility.work = {item.code, item.workRequired, chain::height(now), chain::height(now + seconds), item.cost,
                   now,       now + seconds};
}

void startMineCycle(FacilityState& facility, const std::string& oreCode, std::int64_t now) {
  const std::int64_t end = now + world::kMineCycleSeconds;
  // A mine cycle has a fixed length, its quantity is the rate, and it costs nothing.
  facility.work = {world::oreProduct(oreCode), facility.rate, chain::height(now), chain::height(end), {}, now, end};
}

void advance(Session& session, std::int64_t now) {
  GameState& state = session.state;
  for (VehicleState& boat : state.vehicles) {
    // A boat on a route only travels; repair advances only while it is anchored.
    if (!boat.route.start.empty()) {
      advanceJourney(session, boat, now);
    } else {
      advanceRepair(state, boat, now);
    }
  }
  advanceFacilities(session, now);
}

bool finishFight(GameState& state, EventQueue& events, const std::string& key, std::int64_t now) {
  auto fight = std::find_if(state.fights.begin(), state.fights.end(), [&](auto& f) { return f.key == key; });
  // Finishing an unknown or already finished fight answers false and changes nothing.
  if (fight == state.fights.end() || fight->finished) return false;
  fight->finished = true;
  bumpTally(state, fight->route, *fight);
  if (VehicleState* boat = state.findVehicle(fight->vehicleCode)) {
    const FightSide& side = fights::playerSide(*fight);
    boat->crewCount = std::max<std::int64_t>(side.crew, 0);
    boat->health = std::clamp<std::int64_t>(side.health, 0, boat->maxHealth);
    InventoryLocation* hold = state.findLocation(boat->code);
    bool cargoChanged = false;
    if (side.sunk) {
      // Towed home with an empty hold; it sails again once repaired.
      if (hold) {
        cargoChanged = !hold->items.empty();
        hold->items.clear();
      }
      boat->health = 0;
      // Clearing repairStartedAt means the sunk boat does not heal until a repair is started.
      boat->repairStartedAt = 0;
      if (!boat->route.start.empty()) boat->lastStart = boat->route.start;
      anchorAt(*boat, state.home);
    } else {
      if (hold) cargoChanged = moveSpoils(state, *fight, *hold);
      RouteState& r = boat->route;
      // Runs after this fight is marked finished, so openFight can only find another fight holding
      // the boat.
      if (const FightRecord* next = state.openFight(boat->code); next && r.fightKey == key) {
        r.fightKey = next->key;  // another fight still holds the boat
      } else if (r.fightKey == key) {
        // The journey goes on from where the fight held it.
        const std::int64_t span = std::max<std::int64_t>(r.expectedArrivalTime - r.departureTime, 1);
        // Departure is shifted so the percentage done matches now: span 600 and distanceDone 40
        // give departure now - 240 and arrival now + 360.
        r.departureTime = now - r.distanceDone * span / 100;
        r.expectedArrivalTime = r.departureTime + span;
        // Clearing encounterPercent keeps the boat from meeting a second fight on this journey.
        r.encounterPercent = 0;
        r.fightKey.clear();
      }
    }
    if (cargoChanged) ++events.newInventoryEvents;
  }
  gainAchievement(state, events, "first-battle");
  // Keep the latest finished fights readable for their reports.
  constexpr std::ptrdiff_t kKeptFinished = 50;
  while (std::count_if(state.fights.begin(), state.fights.end(), [](auto& f) { return f.finished; }) > kKeptFinished) {
    // The earliest finished fights in the list are removed first, until 50 remain.
    state.fights.erase(std::find_if(state.fights.begin(), state.fights.end(), [](auto& f) { return f.finished; }));
  }
  state.worldDirty = true;
  return true;
}

}  // namespace bcr::worldsim
