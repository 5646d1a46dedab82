#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/ores.h"

// The player's cities and boats. The rules that change them come with the
// world and fleet; the world record is written from these as they stand.
namespace bcr {

// Work running in a facility: a product made or researched over chain blocks.
struct WorkState {
  std::string productCode;  // empty: the facility is idle
  std::int64_t requiredWorkUnits = 0;
  std::int64_t startBlock = 0;
  std::int64_t endBlock = 0;
  Ores cost;
};

struct FacilityState {
  std::string type;  // "factory", "mine" or "research-centre"
  std::int64_t level = 1;
  std::int64_t rate = 1;
  bool autoWork = false;
  WorkState work;
};

struct CityState {
  std::string code;
  std::vector<FacilityState> facilities;
};

// A part fitted in a boat slot; `code` is the item code.
struct FittedPart {
  std::string code;
  std::int64_t slotId = 0;
  std::int64_t ammoType = 0;  // weapons: the ammunition loaded
};

struct RouteState {
  std::string start;  // empty: no journey under way
  std::string destination;
  std::int64_t distance = 0;
  std::int64_t distanceDone = 0;
  std::int64_t departureTime = 0;
  std::int64_t expectedArrivalTime = 0;
  std::string transactionHash;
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
};

// Saved with the game data; missing fields keep their defaults.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WorkState, productCode, requiredWorkUnits, startBlock, endBlock, cost)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FacilityState, type, level, rate, autoWork, work)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CityState, code, facilities)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FittedPart, code, slotId, ammoType)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RouteState, start, destination, distance, distanceDone, departureTime,
                                                expectedArrivalTime, transactionHash)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VehicleState, code, label, level, image, engine, weapons, hullPlates,
                                                expansionPlates, maxInventoryCapacity, health, maxHealth, crewCount,
                                                anchoredAt, anchoringPointName, route, hasFishRadar, hasShipRadar)

}  // namespace bcr
