#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/codes.h"
#include "core/model/ores.h"
#include "core/model/state_json.h"

// The player's cities and boats, as the world's rules and its simulation
// change them (rules/world_rules.h, sim/world_sim.h).
namespace bcr {

// Work running in a facility: a product made or researched, or a mine's
// cycle. Times are simulation seconds; the blocks are the chain's heights at
// those times.
struct WorkState {
  std::string productCode;  // a work item code ("prod-..", "res-..") or a mine's "ore-.."; empty: idle
  std::int64_t requiredWorkUnits = 0;
  std::int64_t startBlock = 0;
  std::int64_t endBlock = 0;
  Ores cost;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;  // a mine: the end of the running cycle
};

struct FacilityState {
  std::string type;  // "factory", "mine" or "research-centre"
  std::int64_t level = 1;
  std::int64_t rate = 1;
  bool autoWork = false;
  WorkState work;
  Ores spent;  // ore paid to build and upgrade it
};

struct CityState {
  std::string code;
  std::vector<FacilityState> facilities;
};

// A part fitted in a boat slot; `code` is the item code.
struct FittedPart {
  std::string code;
  std::int64_t slotId = 0;
  AmmoType ammoType = AmmoType::AntiInfantry;  // weapons: the ammunition loaded
};

struct RouteState {
  std::string start;  // empty: no journey under way
  std::string destination;
  std::int64_t distance = 0;
  std::int64_t distanceDone = 0;
  std::int64_t departureTime = 0;
  std::int64_t expectedArrivalTime = 0;
  std::string transactionHash;
  std::int64_t steps = 0;             // map steps of the route
  std::int64_t encounterPercent = 0;  // where the journey's one encounter lies; 0: none
  std::uint64_t fightSeed = 0;        // draws of that encounter's fight
  std::string fightKey;               // the open fight that holds the boat at its step
};

struct VehicleState {
  std::string code;
  std::string label;
  std::int64_t level = 1;
  std::string image;
  FittedPart engine;  // empty code: no engine
  std::vector<FittedPart> weapons;
  std::vector<FittedPart> hullPlates;
  std::vector<FittedPart> expansionPlates;
  std::int64_t maxInventoryCapacity = 0;
  std::int64_t health = 100;
  std::int64_t maxHealth = 100;
  std::int64_t crewCount = 0;
  std::string anchoredAt;
  std::string anchoringPointName;
  RouteState route;
  bool hasFishRadar = false;
  bool hasShipRadar = false;
  std::string lastStart;             // where the last journey began
  std::int64_t repairStartedAt = 0;  // a free repair: 0 when none runs
  std::int64_t repairFromHealth = 0;
};

// Saved with the game data; missing fields keep their defaults.
BCR_STATE_JSON_DECLARE(WorkState)
BCR_STATE_JSON_DECLARE(FacilityState)
BCR_STATE_JSON_DECLARE(CityState)
BCR_STATE_JSON_DECLARE(FittedPart)
BCR_STATE_JSON_DECLARE(RouteState)
BCR_STATE_JSON_DECLARE(VehicleState)

// Tallies of the news feed for one route (by its map prefix).
struct RouteTally {
  std::string prefix;
  std::int64_t sunkFishing = 0;
  std::int64_t sunkPirate = 0;
};

BCR_STATE_JSON_DECLARE(RouteTally)

}  // namespace bcr
