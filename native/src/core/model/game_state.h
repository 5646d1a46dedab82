#pragma once

#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/chunked_list.h"
#include "core/model/codes.h"
#include "core/model/fight_state.h"
#include "core/model/fishing_state.h"
#include "core/model/ores.h"
#include "core/model/trade_state.h"
#include "core/model/wallet_state.h"
#include "core/model/world_state.h"

// The player's game data as the library keeps it. It is saved as JSON by
// state-changing calls (see store/game_store.h), and a save of the current
// form must read back key for key: a later rule that adds a field here and a
// line to the JSON mapping also raises the store's form version, so that
// saves without the field are read as an older form, with its default. The
// lists that grow with the player's history are ChunkedLists, saved in pieces
// of their own (see stored_lists.h).
namespace bcr {

inline constexpr const char* kLakeHome = "SAT-LAKE";

// Units of one item at one location. `id` stays fixed per (location, code).
struct StoredItem {
  std::int64_t id = 0;
  std::string code;
  std::int64_t quantity = 0;
};

// The id an item had at a location, kept after its last unit left, so that it
// comes back under the same id.
struct ItemId {
  std::string location;
  std::string code;
  std::int64_t id = 0;
};

// A store that holds items: the lake home, a city, or a boat.
struct InventoryLocation {
  std::string code;
  std::int64_t capacity = 0;  // whole volume units
  ChunkedList<StoredItem> items;
  std::int64_t boxes = 0;  // storage boxes equipped (cities)
};

struct WalletTransaction {
  std::int64_t id = 0;
  std::string hash;
  std::string type;  // "RECEIVE" for all that comes in; "SEND", "MARKET-BUY", "SHOP", ... (see ledger.h)
  std::int64_t value = 0;
  std::string tokenTicker;
  std::int64_t tokenId = 0;
  std::int64_t tokenQuantity = 0;
  std::int64_t date = 0;
  std::int64_t status = 1;
};

// Saved with the game data; missing fields keep their defaults.
BCR_STATE_JSON_DECLARE(StoredItem)
BCR_STATE_JSON_DECLARE(ItemId)
BCR_STATE_JSON_DECLARE(InventoryLocation)
BCR_STATE_JSON_DECLARE(WalletTransaction)

struct GameState {
  Profession profession = Profession::Fisherman;
  std::string home = kLakeHome;
  EcoSystem ecoSystem = EcoSystem::Lake;
  std::int64_t xp = 0;
  std::int64_t balanceSat = 0;
  Ores ores;
  int meldCount = 0;
  int maxMeldCount = 10;
  std::int64_t meldDay = 0;  // the simulated day the meld count belongs to
  std::int64_t fishingCooldownUntil = 0;
  FishingSession fishing;
  std::vector<std::string> fishKnown;          // fish codes caught at least once, in the order first caught
  std::int64_t fishCaught = 0;                 // fish kept, all trips together
  std::vector<std::string> autoReleaseLocked;  // codes whose auto-release flag stays as it is
  std::vector<CityState> cities;               // cities where the player has built
  std::vector<VehicleState> vehicles;          // the player's boats
  std::vector<InventoryLocation> inventories;
  std::vector<std::string> autoRelease;         // asset codes
  std::vector<std::string> achievements;        // codes gained, in order
  std::vector<std::string> meldsDone;           // meld product codes made at least once
  ChunkedList<WalletTransaction> transactions;  // oldest first
  ChunkedList<MarketOrder> orders;              // open orders, oldest first
  std::vector<TokenHolding> tokens;
  MarketBook market;                      // the traders' side of the markets
  WalletState wallet;                     // the open shop order, a token waiting, a rescan
  std::vector<FightRecord> fights;        // announced, kept until finished
  std::vector<std::string> researchDone;  // research codes, in the order done
  std::vector<RouteTally> routeTallies;   // boats sunk per route, for the news feed
  std::vector<ItemId> itemIds;            // ids of items gone from a location
  std::int64_t nextItemId = 1;
  std::int64_t nextEventId = 1;
  std::int64_t nextTransactionId = 1;
  std::int64_t nextOrderId = 1;
  std::int64_t nextFightId = 1;
  std::int64_t nextVehicleNumber = 1;
  std::int64_t createdAt = 0;
  std::string hostId;
  bool worldDirty = false;

  InventoryLocation* findLocation(const std::string& code);
  const InventoryLocation* findLocation(const std::string& code) const;
  const CityState* findCity(const std::string& code) const;
  CityState* findCity(const std::string& code);
  const VehicleState* findVehicle(const std::string& code) const;
  VehicleState* findVehicle(const std::string& code);
  const FacilityState* findFacility(const std::string& city, const std::string& type) const;
  FacilityState* findFacility(const std::string& city, const std::string& type);
  bool researched(const std::string& code) const;
  // A fight of this boat that is not finished yet, or nullptr.
  const FightRecord* openFight(const std::string& vehicleCode) const;
  const FightRecord* findFight(const std::string& key) const;
  // Units of `code` held anywhere.
  std::int64_t totalHeld(const std::string& code) const;
  // Adds units at a location, merging with units already there; an item new
  // there takes the id it had there before, or a new one.
  void addItem(InventoryLocation& location, const std::string& code, std::int64_t quantity);
  // Units of `code` at one location (0 when it or the location is absent).
  std::int64_t heldAt(const std::string& location, const std::string& code) const;
  // Takes units away from a location (at most what is there); the item goes
  // at 0 and its id is kept for its return.
  void removeItem(InventoryLocation& location, const std::string& code, std::int64_t quantity);
};

// True when a list of item codes holds `code`.
inline bool hasCode(const std::vector<std::string>& codes, const std::string& code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The volume in use at a location, in hundredths of a unit.
std::int64_t usedHundredths(const InventoryLocation& location);
// Room left at a location, in hundredths of a unit (never below 0).
std::int64_t freeHundredths(const InventoryLocation& location);

// What a boat's cargo holds: fish, and other goods (resources, salvage).
struct CargoFlags {
  bool hasFish = false;
  bool hasResource = false;
  bool operator==(const CargoFlags&) const = default;
};
CargoFlags cargoFlags(const GameState& state, const std::string& vehicleCode);
// True when a boat's cargo flags differ between two states of the game.
bool cargoFlagsChanged(const GameState& before, const GameState& after);

// True once the player owns a motor boat (or was let to sea otherwise).
bool mayGoToSea(const GameState& state);

void to_json(nlohmann::json& out, const GameState& state);
void from_json(const nlohmann::json& in, GameState& state);

}  // namespace bcr
