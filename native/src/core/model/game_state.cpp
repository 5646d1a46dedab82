/*
 * Lookups, item bookkeeping and JSON mapping for the player's game data. The `find...` pairs
 * search the vectors by code and return pointers into them; these pointers become invalid once the
 * vector changes. `addItem` and `removeItem` work together with `itemIds` and `nextItemId` so that
 * an item keeps its id per location and code across leaving and returning. Free functions derive
 * storage room and cargo flags from the inventories and the item catalogue. `from_json` reads each
 * field leniently over a default-built state, and converts receipts saved under older words.
 */
#include "core/model/game_state.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>

#include "core/model/catalogue.h"
#include "core/model/ledger.h"

namespace bcr {

using nlohmann::json;

InventoryLocation* GameState::findLocation(const std::string& code) {
  // The first location with this code wins; nullptr when none matches.
  auto found = std::find_if(inventories.begin(), inventories.end(), [&](auto& l) { return l.code == code; });
  return found == inventories.end() ? nullptr : &*found;
}

const InventoryLocation* GameState::findLocation(const std::string& code) const {
  // The const overload reuses the mutable search through `const_cast`, while the overloads below
  // go the other way round; each pair shares a single search.
  return const_cast<GameState*>(this)->findLocation(code);
}

const CityState* GameState::findCity(const std::string& code) const {
  auto found = std::find_if(cities.begin(), cities.end(), [&](auto& c) { return c.code == code; });
  return found == cities.end() ? nullptr : &*found;
}

CityState* GameState::findCity(const std::string& code) {
  return const_cast<CityState*>(static_cast<const GameState*>(this)->findCity(code));
}

const VehicleState* GameState::findVehicle(const std::string& code) const {
  auto found = std::find_if(vehicles.begin(), vehicles.end(), [&](auto& v) { return v.code == code; });
  return found == vehicles.end() ? nullptr : &*found;
}

VehicleState* GameState::findVehicle(const std::string& code) {
  return const_cast<VehicleState*>(static_cast<const GameState*>(this)->findVehicle(code));
}

// Returns nullptr both when the city is absent and when it has no facility of this type.
const FacilityState* GameState::findFacility(const std::string& city, const std::string& type) const {
  const CityState* found = findCity(city);
  if (!found) return nullptr;
  auto facility = std::find_if(found->facilities.begin(), found->facilities.end(),
                               [&](const FacilityState& f) { return f.type == type; });
  return facility == found->facilities.end() ? nullptr : &*facility;
}

FacilityState* GameState::findFacility(const std::string& city, const std::string& type) {
  return const_cast<FacilityState*>(static_cast<const GameState*>(this)->findFacility(city, type));
}

bool GameState::researched(const std::string& code) const {
  return std::find(researchDone.begin(), researchDone.end(), code) != researchDone.end();
}

// Only an unfinished record of this boat counts, and the first one in list order is returned.
const FightRecord* GameState::openFight(const std::string& vehicleCode) const {
  auto found = std::find_if(fights.begin(), fights.end(),
                            [&](const FightRecord& f) { return !f.finished && f.vehicleCode == vehicleCode; });
  return found == fights.end() ? nullptr : &*found;
}

const FightRecord* GameState::findFight(const std::string& key) const {
  auto found = std::find_if(fights.begin(), fights.end(), [&](auto& f) { return f.key == key; });
  return found == fights.end() ? nullptr : &*found;
}

// Sums across every location, so 3 units on a boat and 2 at home give 5.
std::int64_t GameState::totalHeld(const std::string& code) const {
  std::int64_t total = 0;
  for (const auto& location : inventories) {
    for (const auto& item : location.items) {
      if (item.code == code) total += item.quantity;
    }
  }
  return total;
}

void GameState::addItem(InventoryLocation& location, const std::string& code, std::int64_t quantity) {
  // Existing units are merged in place and keep their id; no id entry is consulted.
  if (StoredItem* held = location.items.findIf([&](const StoredItem& item) { return item.code == code; })) {
    held->quantity += quantity;
    return;
  }
  // Looks for the id this code last had at this exact location. Reusing it and erasing the entry
  // keeps `itemIds` from holding an id that is already in use. Example: an item with id 7 that
  // left "SAT-LAKE" comes back there as 7, not as `nextItemId`.
  auto kept = std::find_if(itemIds.begin(), itemIds.end(),
                           [&](const ItemId& entry) { return entry.location == location.code && entry.code == code; });
  if (kept != itemIds.end()) {
    location.items.push_back({kept->id, code, quantity});
    itemIds.erase(kept);
  } else {
    location.items.push_back({nextItemId++, code, quantity});
  }
}

void GameState::removeItem(InventoryLocation& location, const std::string& code, std::int64_t quantity) {
  StoredItem* found = location.items.findIf([&](const StoredItem& item) { return item.code == code; });
  // Removing an item that is not held does nothing.
  if (!found) return;
  // The subtraction is capped at what is held. Example: holding 5 and removing 8 subtracts 5,
  // leaving 0.
  found->quantity -= std::min(quantity, found->quantity);
  if (found->quantity > 0) return;
  // The id is saved before the erase, because `found` points into the list the erase rewrites. The
  // erase drops every entry with this code at the location.
  itemIds.push_back({location.code, code, found->id});
  erase_if(location.items, [&](const StoredItem& item) { return item.code == code; });
}

std::int64_t GameState::heldAt(const std::string& location, const std::string& code) const {
  const InventoryLocation* found = findLocation(location);
  // An unknown location counts as holding nothing.
  if (!found) return 0;
  for (const auto& item : found->items) {
    if (item.code == code) return item.quantity;
  }
  return 0;
}

std::int64_t usedHundredths(const InventoryLocation& location) {
  std::int64_t used = 0;
  for (const auto& stored : location.items) {
    // Codes missing from the catalogue add no volume.
    if (const catalogue::ItemDef* def = catalogue::findItem(stored.code))
      used += stored.quantity * def->volumeHundredths;
  }
  return used;
}

std::int64_t freeHundredths(const InventoryLocation& location) {
  // Capacity is in whole units, so it is scaled by 100. Example: capacity 3 gives 300; with 350 in
  // use, the result clamps to 0.
  return std::max<std::int64_t>(location.capacity * 100 - usedHundredths(location), 0);
}

CargoFlags cargoFlags(const GameState& state, const std::string& vehicleCode) {
  CargoFlags flags;
  // A boat without an inventory location reports both flags false.
  if (const InventoryLocation* hold = state.findLocation(vehicleCode)) {
    for (const auto& item : hold->items) {
      // Entries with no units, or of any other item type, set no flag.
      if (item.quantity <= 0) continue;
      const catalogue::ItemDef* def = catalogue::findItem(item.code);
      if (def && def->type == catalogue::ItemType::Fish) {
        flags.hasFish = true;
      } else if (def && (def->type == catalogue::ItemType::Resource || def->type == catalogue::ItemType::Salvage)) {
        flags.hasResource = true;
      }
    }
  }
  return flags;
}

bool cargoFlagsChanged(const GameState& before, const GameState& after) {
  // Only boats present in `after` are compared, each looked up by code in both states.
  for (const auto& v : after.vehicles) {
    if (cargoFlags(before, v.code) != cargoFlags(after, v.code)) return true;
  }
  return false;
}

// The one rule of the way to sea: it stays open once the home is a city, and
// before that it is open while the player holds a motor boat, however it came.
bool mayGoToSea(const GameState& state) { return state.home != kLakeHome || state.totalHeld("motor-boat") > 0; }

namespace {

// Earlier builds named what came in by its cause; the wallet tells incoming
// from outgoing by the one word, so data they saved is read in today's words.
void renameSavedReceipts(ChunkedList<WalletTransaction>& transactions) {
  constexpr std::string_view kEarlierWords[] = {"TOKEN-RECEIVE", "MARKET-SELL", "DRAW-WIN", "REFUND"};
  for (WalletTransaction& tx : transactions) {
    if (std::find(std::begin(kEarlierWords), std::end(kEarlierWords), tx.type) != std::end(kEarlierWords)) {
      // Receipts already stored with the current word are not in the list and stay as they are.
      tx.type = ledger::kReceive;
    }
  }
}

}  // namespace

void to_json(json& out, const GameState& s) {
  out = json{{"profession", s.profession},
             {"home", s.home},
             {"ecoSystem", s.ecoSystem},
             {"canGoToSea", mayGoToSea(s)},  // the rule's answer, so the saved form stays as it was
             {"xp", s.xp},
             {"balanceSat", s.balanceSat},
             {"ores", s.ores},
             {"meldCount", s.meldCount},
             {"maxMeldCount", s.maxMeldCount},
             {"meldDay", s.meldDay},
             {"fishingCooldownUntil", s.fishingCooldownUntil},
             {"fishing", s.fishing},
             {"fishKnown", s.fishKnown},
             {"fishCaught", s.fishCaught},
             {"autoReleaseLocked", s.autoReleaseLocked},
             {"cities", s.cities},
             {"vehicles", s.vehicles},
             {"inventories", s.inventories},
             {"autoRelease", s.autoRelease},
             {"achievements", s.achievements},
             {"meldsDone", s.meldsDone},
             {"transactions", s.transactions},
             {"orders", s.orders},
             {"tokens", s.tokens},
             {"market", s.market},
             {"wallet", s.wallet},
             {"fights", s.fights},
             {"researchDone", s.researchDone},
             {"routeTallies", s.routeTallies},
             {"itemIds", s.itemIds},
             {"nextItemId", s.nextItemId},
             {"nextEventId", s.nextEventId},
             {"nextTransactionId", s.nextTransactionId},
             {"nextOrderId", s.nextOrderId},
             {"nextFightId", s.nextFightId},
             {"nextVehicleNumber", s.nextVehicleNumber},
             {"createdAt", s.createdAt},
             {"hostId", s.hostId},
             {"worldDirty", s.worldDirty}};
}

// Reads what is there and keeps the defaults for the rest, so that data saved
// by an older form still loads (the store reads the current form strictly). A
// value of the wrong kind throws.
void from_json(const json& in, GameState& s) {
  // A default-built state supplies the fallback for every key, so a missing key takes the member's
  // initializer, for example `maxMeldCount` 10 and the id counters 1.
  const GameState defaults;
  s.profession = in.value("profession", defaults.profession);
  s.home = in.value("home", defaults.home);
  s.ecoSystem = in.value("ecoSystem", defaults.ecoSystem);
  // "canGoToSea" is not read: the way to sea follows from the home and the
  // boats held (mayGoToSea), whatever an earlier build stored there.
  s.xp = in.value("xp", defaults.xp);
  s.balanceSat = in.value("balanceSat", defaults.balanceSat);
  s.ores = in.value("ores", defaults.ores);
  s.meldCount = in.value("meldCount", defaults.meldCount);
  s.maxMeldCount = in.value("maxMeldCount", defaults.maxMeldCount);
  s.meldDay = in.value("meldDay", defaults.meldDay);
  s.fishingCooldownUntil = in.value("fishingCooldownUntil", defaults.fishingCooldownUntil);
  s.fishing = in.value("fishing", defaults.fishing);
  s.fishKnown = in.value("fishKnown", defaults.fishKnown);
  s.fishCaught = in.value("fishCaught", defaults.fishCaught);
  s.autoReleaseLocked = in.value("autoReleaseLocked", defaults.autoReleaseLocked);
  s.cities = in.value("cities", defaults.cities);
  s.vehicles = in.value("vehicles", defaults.vehicles);
  s.inventories = in.value("inventories", defaults.inventories);
  s.autoRelease = in.value("autoRelease", defaults.autoRelease);
  s.achievements = in.value("achievements", defaults.achievements);
  s.meldsDone = in.value("meldsDone", defaults.meldsDone);
  s.transactions = in.value("transactions", defaults.transactions);
  // This runs right after the transactions are read, so every later use sees only the current
  // word.
  renameSavedReceipts(s.transactions);
  s.orders = in.value("orders", defaults.orders);
  s.tokens = in.value("tokens", defaults.tokens);
  s.market = in.value("market", defaults.market);
  s.wallet = in.value("wallet", defaults.wallet);
  s.fights = in.value("fights", defaults.fights);
  s.researchDone = in.value("researchDone", defaults.researchDone);
  s.routeTallies = in.value("routeTallies", defaults.routeTallies);
  s.itemIds = in.value("itemIds", defaults.itemIds);
  // A save without the counters restarts them at 1. Ids that are already in the loaded lists are
  // not checked against these counters.
  s.nextItemId = in.value("nextItemId", defaults.nextItemId);
  s.nextEventId = in.value("nextEventId", defaults.nextEventId);
  s.nextTransactionId = in.value("nextTransactionId", defaults.nextTransactionId);
  s.nextOrderId = in.value("nextOrderId", defaults.nextOrderId);
  s.nextFightId = in.value("nextFightId", defaults.nextFightId);
  s.nextVehicleNumber = in.value("nextVehicleNumber", defaults.nextVehicleNumber);
  s.createdAt = in.value("createdAt", defaults.createdAt);
  s.hostId = in.value("hostId", defaults.hostId);
  // `value` throws the library's type error when a key is present but holds the wrong JSON kind.
  s.worldDirty = in.value("worldDirty", defaults.worldDirty);
}

}  // namespace bcr
