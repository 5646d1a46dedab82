#include "core/testing/test_scenarios.h"

#include <sodium.h>

#include "core/base/hashes.h"
#include "core/keys/wallet_keys.h"
#include "core/sim/context.h"

namespace bcr::testing {

namespace {

using nlohmann::json;

// Receive addresses 1 and 2 of the player's own words, so that the wallet
// read lists three rows.
void addAddresses(Context& c, Session& s) {
  keys::Seed seed = keys::mnemonicToSeed(std::string(s.mnemonic.view()));
  for (std::uint32_t index = static_cast<std::uint32_t>(s.addresses.size()); index < 3; ++index) {
    const std::string address = keys::receiveAddress(seed, index);
    c.openStore().addAddress(s.walletId, address);
    s.addresses.push_back(address);
  }
  sodium_memzero(seed.data(), seed.size());
}

void goToSea(GameState& state) {
  state.home = "AL";
  state.canGoToSea = true;
  state.ecoSystem = 2;
  for (const char* city : {"AL", "CU", "FE", "TI"}) {
    if (!state.findLocation(city)) state.inventories.push_back({city, std::string(city) == "AL" ? 120 : 60, {}});
  }
  state.ores = {300, 100, 50, 20};
  if (!state.findVehicle("V1")) {
    VehicleState boat;
    boat.code = "V1";
    boat.label = "Sea Breeze";
    boat.image = "constructs/motor-boat.png";
    boat.engine = {"engine-mk1", 1, 0};
    boat.weapons = {{"cannon-mk1", 1, 1}};
    boat.hullPlates = {{"hull-plate-mk1", 1, 0}};
    boat.expansionPlates = {{"cargo-plate-mk1", 1, 0}};
    boat.maxInventoryCapacity = 40;
    boat.crewCount = 4;
    boat.anchoredAt = "AL";
    boat.anchoringPointName = "AL_home";
    state.vehicles.push_back(boat);
    state.inventories.push_back({"V1", 40, {}});
  }
  if (!state.findCity("AL")) {
    FacilityState mine{"mine", 1, 5, false, {}};
    FacilityState research{"research-centre", 1, 1, false, {"engine-mk2", 40, 900000, 900010, {10, 5, 0, 0}}};
    state.cities.push_back({"AL", {mine, research}});
  }
  state.worldDirty = true;
}

MarketOrder order(GameState& state, const char* type, const char* offer, const char* asset, std::int64_t quantity,
                  std::int64_t price, bool mine, std::int64_t now) {
  MarketOrder o;
  o.id = state.nextOrderId++;
  o.type = type;
  o.offer = offer;
  o.location = kLakeHome;
  o.assetCode = asset;
  o.quantity = quantity;
  o.price = price;
  o.txHash = hashes::sha256dHex("order:" + std::to_string(o.id));
  o.date = now;
  o.mine = mine;
  o.shopItem = *offer != 0;
  o.stockQuantity = std::string(offer) == "STOCK" ? 100 : 0;
  return o;
}

// Orders on the lake market, a gold draw, a stock offer and a held token.
void marketOrders(GameState& state, std::int64_t now) {
  state.orders.push_back(order(state, "TOKEN-SELL", "", "salmon", 3, 2500, false, now));
  state.orders.push_back(order(state, "TOKEN-BUY", "", "salmon", 1, 2200, true, now));
  state.orders.push_back(order(state, "TOKEN-SELL", "", "trout", 5, 3000, false, now));
  state.orders.push_back(order(state, "TOKEN-SELL", "GOLD", "golden-carp", 1, 10000, false, now));
  state.orders.push_back(order(state, "TOKEN-SELL", "STOCK", "sea-chest", 10, 50000, false, now));
  state.tokens.push_back({"fishcoin-1", "Fish coin", "FISH", "icons/bitcoin-cash.png", 25, 0});
}

}  // namespace

json loadScenario(Context& c, const std::string& name) {
  Session& s = c.requireSession();
  GameState& state = s.state;
  if (name == "tier-3-45") {
    state.xp = 2625;
  } else if (name == "tier-6-full") {
    state.xp = 40000;
  } else if (name == "meld-3-of-10") {
    state.meldCount = 3;
    state.maxMeldCount = 10;
  } else if (name == "meld-max-0") {
    state.meldCount = 0;
    state.maxMeldCount = 0;
  } else if (name == "cooldown-250") {
    state.fishingCooldownUntil = c.now() + 250;
  } else if (name == "three-addresses") {
    addAddresses(c, s);
  } else if (name == "ready-for-sea") {
    InventoryLocation* home = state.findLocation(state.home);
    if (!home) return {{"ok", false}, {"error", "The home location has no store."}};
    state.canGoToSea = true;
    state.addItem(*home, "motor-boat", 1);
  } else if (name == "market-orders") {
    marketOrders(state, c.now());
  } else if (name == "at-sea") {
    goToSea(state);
  } else {
    return {{"ok", false}, {"error", "Unknown scenario: " + name}};
  }
  c.commit();
  return {{"ok", true}};
}

}  // namespace bcr::testing
