#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/codes.h"
#include "core/model/ores.h"

// The fixed data of the world: places, the seven sea routes and their map
// steps, facility prices and rates, the factory's products and the research
// centre's researches.
namespace bcr::world {

// The places a boat can lie at: the four cities and the two anchorages.
struct PlaceDef {
  std::string code;
  std::string name;         // "Alderon", ..., "BeachBar", "Lighthouse"
  std::string harbourName;  // the anchoring point's name
  bool isCity;
};

const std::vector<PlaceDef>& places();
const PlaceDef* findPlace(std::string_view code);

// One sea route, drawn on the map from `from` (step 1) to `to` (step `steps`).
struct RouteDef {
  std::string prefix;  // map anchor prefix, "ax_" ...
  std::string from;
  std::string to;
  std::int64_t steps;
};

const std::vector<RouteDef>& routes();

// The route joining two places, and whether a journey from `start` to
// `destination` runs it backwards; nullptr when no route joins them.
struct RouteMatch {
  const RouteDef* route = nullptr;
  bool reversed = false;
};
RouteMatch findRoute(std::string_view start, std::string_view destination);

// The places reachable from `place`, in the route table's order.
std::vector<std::string> destinationsFrom(std::string_view place);

// The map step of a journey `percent` done along a route of `steps` steps.
std::int64_t mapStep(std::int64_t steps, std::int64_t percent, bool reversed);

inline constexpr std::int64_t kStepSeconds = 20;  // one map step at speed 1.0
inline constexpr std::int64_t kDistancePerStep = 10;

// Facilities.
inline constexpr const char* kMine = "mine";
inline constexpr const char* kFactory = "factory";
inline constexpr const char* kResearchCentre = "research-centre";
inline constexpr std::int64_t kMaxFacilityLevel = 5;
inline constexpr std::int64_t kMineCycleSeconds = 60;

bool isFacilityType(std::string_view type);
// "research centre" for "research-centre", else the type itself.
std::string facilityName(std::string_view type);
Ores costOfAdding(std::string_view type);
Ores costOfUpgrade(std::int64_t level);
// Ore per cycle for a mine, work units per simulated minute otherwise.
std::int64_t facilityRate(std::string_view type, std::int64_t level);

// What a factory makes or a research centre researches. Product codes begin
// with "prod-" and research codes with "res-", so one code names one kind.
struct WorkItemDef {
  std::string code;      // "prod-cannon-mk1", "res-engines"
  std::string itemCode;  // the item made ("cannon-mk1"), or the research code itself
  std::string label;
  std::string description;
  std::int64_t tier;
  std::int64_t workRequired;
  Ores cost;
  std::string research;   // products: the research that unlocks it, "" when none
  std::int64_t minLevel;  // products: the factory level it needs
  std::string image() const;
};

const std::vector<WorkItemDef>& factoryProducts();
const std::vector<WorkItemDef>& researches();
const WorkItemDef* findWorkItem(std::string_view code);

// A mine's product: its city's ore, as "ore-al" and so on.
std::string oreProduct(std::string_view oreCode);
std::string oreLabel(std::string_view oreCode);

// Boats.
inline constexpr std::int64_t kBaseCargo = 20;
inline constexpr std::int64_t kBaseHealth = 100;
inline constexpr std::int64_t kStartingCrew = 6;
inline constexpr std::int64_t kMaxSlot = 7;
inline constexpr std::int64_t kRepairSecondsPerPoint = 3;
inline constexpr std::int64_t kRepairSatPerPoint = 1000;
inline constexpr const char* kFishingBoatImage = "constructs/13-fishing-boat.png";
inline constexpr const char* kPirateBoatImage = "constructs/13-pirate-boat.png";
// The picture of the player's boats, which follows the player's trade.
constexpr const char* boatImage(Profession profession) {
  return profession == Profession::Pirate ? kPirateBoatImage : kFishingBoatImage;
}
// The ammunition an ammunition item loads.
AmmoType ammoTypeOf(std::string_view itemCode);

// The part kinds a boat slot takes, by the slot type word.
enum class SlotKind { Weapon, Hull, Expansion, Engine, Ammo, None };
SlotKind slotKindOf(std::string_view slotType);
// The kind of part an item is; None for anything that is not a boat part.
SlotKind partKindOf(std::string_view itemCode);

}  // namespace bcr::world
