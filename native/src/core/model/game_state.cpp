#include "core/model/game_state.h"

#include <algorithm>

namespace bcr {

using nlohmann::json;

InventoryLocation* GameState::findLocation(const std::string& code) {
  auto found = std::find_if(inventories.begin(), inventories.end(), [&](auto& l) { return l.code == code; });
  return found == inventories.end() ? nullptr : &*found;
}

const InventoryLocation* GameState::findLocation(const std::string& code) const {
  return const_cast<GameState*>(this)->findLocation(code);
}

const CityState* GameState::findCity(const std::string& code) const {
  auto found = std::find_if(cities.begin(), cities.end(), [&](auto& c) { return c.code == code; });
  return found == cities.end() ? nullptr : &*found;
}

const VehicleState* GameState::findVehicle(const std::string& code) const {
  auto found = std::find_if(vehicles.begin(), vehicles.end(), [&](auto& v) { return v.code == code; });
  return found == vehicles.end() ? nullptr : &*found;
}

const FightRecord* GameState::findFight(const std::string& key) const {
  auto found = std::find_if(fights.begin(), fights.end(), [&](auto& f) { return f.key == key; });
  return found == fights.end() ? nullptr : &*found;
}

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
  for (auto& item : location.items) {
    if (item.code == code) {
      item.quantity += quantity;
      return;
    }
  }
  location.items.push_back({nextItemId++, code, quantity});
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoredItem, id, code, quantity)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InventoryLocation, code, capacity, items)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WalletTransaction, id, hash, type, value, tokenTicker, tokenId,
                                                tokenQuantity, date, status)

void to_json(json& out, const GameState& s) {
  out = json{{"profession", s.profession},
             {"home", s.home},
             {"ecoSystem", s.ecoSystem},
             {"canGoToSea", s.canGoToSea},
             {"xp", s.xp},
             {"balanceSat", s.balanceSat},
             {"ores", s.ores},
             {"meldCount", s.meldCount},
             {"maxMeldCount", s.maxMeldCount},
             {"fishingCooldownUntil", s.fishingCooldownUntil},
             {"cities", s.cities},
             {"vehicles", s.vehicles},
             {"inventories", s.inventories},
             {"autoRelease", s.autoRelease},
             {"achievements", s.achievements},
             {"meldsDone", s.meldsDone},
             {"transactions", s.transactions},
             {"orders", s.orders},
             {"tokens", s.tokens},
             {"fights", s.fights},
             {"nextItemId", s.nextItemId},
             {"nextTransactionId", s.nextTransactionId},
             {"nextOrderId", s.nextOrderId},
             {"nextFightId", s.nextFightId},
             {"createdAt", s.createdAt},
             {"hostId", s.hostId},
             {"worldDirty", s.worldDirty}};
}

// Reads what is there and keeps the defaults for the rest, so that data saved
// by an older build still loads. A value of the wrong kind throws.
void from_json(const json& in, GameState& s) {
  const GameState defaults;
  s.profession = in.value("profession", defaults.profession);
  s.home = in.value("home", defaults.home);
  s.ecoSystem = in.value("ecoSystem", defaults.ecoSystem);
  s.canGoToSea = in.value("canGoToSea", defaults.canGoToSea);
  s.xp = in.value("xp", defaults.xp);
  s.balanceSat = in.value("balanceSat", defaults.balanceSat);
  s.ores = in.value("ores", defaults.ores);
  s.meldCount = in.value("meldCount", defaults.meldCount);
  s.maxMeldCount = in.value("maxMeldCount", defaults.maxMeldCount);
  s.fishingCooldownUntil = in.value("fishingCooldownUntil", defaults.fishingCooldownUntil);
  s.cities = in.value("cities", defaults.cities);
  s.vehicles = in.value("vehicles", defaults.vehicles);
  s.inventories = in.value("inventories", defaults.inventories);
  s.autoRelease = in.value("autoRelease", defaults.autoRelease);
  s.achievements = in.value("achievements", defaults.achievements);
  s.meldsDone = in.value("meldsDone", defaults.meldsDone);
  s.transactions = in.value("transactions", defaults.transactions);
  s.orders = in.value("orders", defaults.orders);
  s.tokens = in.value("tokens", defaults.tokens);
  s.fights = in.value("fights", defaults.fights);
  s.nextItemId = in.value("nextItemId", defaults.nextItemId);
  s.nextTransactionId = in.value("nextTransactionId", defaults.nextTransactionId);
  s.nextOrderId = in.value("nextOrderId", defaults.nextOrderId);
  s.nextFightId = in.value("nextFightId", defaults.nextFightId);
  s.createdAt = in.value("createdAt", defaults.createdAt);
  s.hostId = in.value("hostId", defaults.hostId);
  s.worldDirty = in.value("worldDirty", defaults.worldDirty);
}

}  // namespace bcr
