#pragma once

#include <cstdint>
#include <vector>

#include "core/model/game_state.h"
#include "core/model/world_catalogue.h"
#include "core/records/json.h"

// The option, list and price records of the world: what may be done with a
// city, a facility or a boat, what a facility can work on, the parts a boat
// can fit, a repair's price and the news feed. Every flag is written.
namespace bcr::records {

struct CityFlags {
  bool canAddMine = false;
  bool canAddFactory = false;
  bool canAddResearchCentre = false;
  bool canOpenInventory = false;
  bool canOpenMarket = false;
};
Json cityOptions(const CityFlags& flags);

struct FacilityFlags {
  bool canDismantle = false;
  bool canUpgrade = false;
  bool canAssignNewWork = false;
  bool canCancelWork = false;
  bool canSetAutoWork = false;
  bool isAutoWorkSet = false;
};
Json facilityOptions(const FacilityState& facility, const FacilityFlags& flags);

struct VehicleFlags {
  bool canEquip = false;
  bool canEmbark = false;
  bool canRepair = false;
  bool canPayForRepair = false;
};
Json vehicleOptions(const VehicleState& boat, const VehicleFlags& flags);

// FactoryItems / ResearchItems.
Json workItems(const GameState& state, const std::vector<const world::WorkItemDef*>& items);

// AvailableEquipment of one part kind for a boat; `Items` is left out when
// the boat lies in no city.
Json equipment(const GameState& state, const VehicleState& boat, world::SlotKind kind);

// VehicleRepairPrice.
Json repairPrice(const VehicleState& boat);
std::int64_t repairTotal(const VehicleState& boat);

// NewsFeed: one entry per route, forward, with boats under way (the player's
// and simulated ones), boats sunk and cargo under way by tier.
Json newsFeed(const GameState& state, std::int64_t now);

}  // namespace bcr::records
