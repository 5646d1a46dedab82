/*
 * Dispatches the test control's named scenarios on the session state. Most names change a few
 * fields in place and fall through to one commit and {"ok":true}. The branch scenarios delegate to
 * their builders, and each answer is committed before it is returned. An unknown name, or a
 * scenario needing a home store that has none, returns an error with no commit. The helpers add
 * receive addresses from the player's words, put the player at sea with a boat and a home city,
 * and push lake orders whose hashes derive from their ids.
 */
#include "core/testing/test_scenarios.h"

#include <sodium.h>

#include "core/base/hashes.h"
#include "core/keys/wallet_keys.h"
#include "core/model/store_rules.h"
#include "core/model/world_catalogue.h"
#include "core/sim/context.h"
#include "core/sim/world_sim.h"
#include "core/testing/test_inventory_branches.h"
#include "core/testing/test_market_branches.h"
#include "core/testing/test_sea_branches.h"
#include "core/testing/test_shop_wallet_branches.h"

namespace bcr::testing {

namespace {

using nlohmann::json;

// Receive addresses 1 and 2 of the player's own words, so that the wallet
// read lists three rows.
void addAddresses(Context& c, Session& s) {
  // The seed derived from the mnemonic is wiped with `sodium_memzero` once the addresses are made.
  keys::Seed seed = keys::mnemonicToSeed(std::string(s.mnemonic.view()));
  // Starts from the number of addresses already held and stops before index 3. With one address,
  // indexes 1 and 2 are added; with three or more, none are.
  for (std::uint32_t index = static_cast<std::uint32_t>(s.addresses.size()); index < 3; ++index) {
    const std::string address = keys::receiveAddress(seed, index);
    // Each address goes both to the store and to the session's list, keeping the two in step.
    c.openStore().addAddress(s.walletId, address);
    s.addresses.push_back(address);
  }
  sodium_memzero(seed.data(), seed.size());
}

void goToSea(GameState& state, std::int64_t now) {
  state.home = "AL";
  state.ecoSystem = EcoSystem::Sea;
  for (const char* city : {"AL", "CU", "FE", "TI"}) {
    // Only missing city stores are added: AL with capacity 120, the others with 60. Existing
    // stores keep their contents.
    if (!state.findLocation(city)) state.inventories.push_back({city, std::string(city) == "AL" ? 120 : 60, {}});
  }
  state.ores = {300, 100, 50, 20};
  // Guarded by V1 and by the AL city, so repeated loads add neither a second boat nor a second
  // city.
  if (!state.findVehicle("V1")) {
    VehicleState& boat = worldsim::addVehicle(state, "Sea Breeze", "AL");
    boat.weapons = {{"cannon-mk1", 1, AmmoType::ArmorPiercing}};
    boat.hullPlates = {{"hull-plate-mk1", 1, AmmoType::AntiInfantry}};
    boat.expansionPlates = {{"cargo-plate-mk1", 1, AmmoType::AntiInfantry}};
    worldsim::refit(state, boat);
    // Health is set after the refit, which determines `maxHealth` from the fitted parts.
    boat.health = boat.maxHealth;
  }
  if (!state.findCity("AL")) {
    FacilityState mine = builtFacility(world::kMine, 1);
    worldsim::startMineCycle(mine, "al", now);
    FacilityState research = builtFacility(world::kResearchCentre, 1);
    worldsim::startWork(research, *world::findWorkItem("res-engines"), now);
    state.cities.push_back({"AL", {mine, research}});
  }
  state.worldDirty = true;
}

MarketOrder order(GameState& state, OrderType type, Offer offer, const char* asset, std::int64_t quantity,
                  std::int64_t price, bool mine, std::int64_t now) {
  MarketOrder o;
  // Takes the next order id and advances the counter. The `txHash` depends only on the id, so the
  // same id always gets the same hash.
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
  // Any order with an offer counts as a shop item; only stock offers carry 100 stocks.
  o.shopItem = offer != Offer::None;
  o.stockQuantity = offer == Offer::Stock ? 100 : 0;
  return o;
}

// Orders on the lake market, a gold draw, a stock offer and a held token.
void marketOrders(GameState& state, std::int64_t now) {
  state.orders.push_back(order(state, OrderType::TokenSell, Offer::None, "salmon", 3, 2500, false, now));
  state.orders.push_back(order(state, OrderType::TokenBuy, Offer::None, "salmon", 1, 2200, true, now));
  state.orders.push_back(order(state, OrderType::TokenSell, Offer::None, "trout", 5, 3000, false, now));
  state.orders.push_back(order(state, OrderType::TokenSell, Offer::Gold, "golden-carp", 1, 10000, false, now));
  state.orders.push_back(order(state, OrderType::TokenSell, Offer::Stock, "sea-chest", 10, 50000, false, now));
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
    state.meldDay = stores::meldDayOf(c.now());
  } else if (name == "meld-max-0") {
    state.meldCount = 0;
    state.maxMeldCount = 0;
  } else if (name == "cooldown-250") {
    // The cooldown ends 250 seconds after the load.
    state.fishingCooldownUntil = c.now() + 250;
  } else if (name == "three-addresses") {
    addAddresses(c, s);
  } else if (name == "ready-for-sea" || name == "motor-boat" || name == "rowing-boat") {
    InventoryLocation* home = state.findLocation(state.home);
    if (!home) return {{"ok", false}, {"error", "The home location has no store."}};
    // "ready-for-sea" and "motor-boat" both add a "motor-boat"; only "rowing-boat" adds a plain
    // "boat".
    const bool motor = name != "rowing-boat";
    state.addItem(*home, motor ? "motor-boat" : "boat", 1);
  } else if (name == "market-orders") {
    marketOrders(state, c.now());
  } else if (name == "shop-wallet-branches") {
    seedShopAndWalletBranches(c);
  } else if (name == "at-sea") {
    goToSea(state, c.now());
  } else if (name == "inventory-branches") {
    json answer = loadInventoryBranches(c);
    c.commit();
    return answer;
  } else if (name == "market-branches") {
    json answer = loadMarketBranches(c);
    c.commit();
    return answer;
  } else if (name == "sea-branches" || name == "sea-branches-pirate") {
    json answer = loadSeaBranches(c, name == "sea-branches-pirate");
    c.commit();
    return answer;
  } else {
    return {{"ok", false}, {"error", "Unknown scenario: " + name}};
  }
  c.commit();
  return {{"ok", true}};
}

}  // namespace bcr::testing
