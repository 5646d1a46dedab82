/*
 * Validates a loaded GameState beyond its JSON types. checkSavedGame walks the balance, ores,
 * boats, stores, orders, tokens and market records in a fixed order. It throws
 * std::invalid_argument at the first negative amount, unknown place or unknown item. Helpers build
 * each message from a description of the field, so the message names what failed. With several
 * faults present, only the first one in this order is reported.
 */
#include "core/model/saved_checks.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/model/catalogue.h"

namespace bcr {

namespace {

// Zero passes; a balance of -5 throws "saved balance below zero: -5".
void atLeastZero(std::int64_t amount, std::string_view what) {
  if (amount < 0) throw std::invalid_argument("saved " + std::string(what) + " below zero: " + std::to_string(amount));
}

void knownItem(const std::string& code, std::string_view where) {
  if (!catalogue::findItem(code)) {
    throw std::invalid_argument("unknown item \"" + code + "\" saved in " + std::string(where));
  }
}

void checkOres(const Ores& ores, std::string_view what) {
  // Iterates kOreCodes, so each code resolves through of(); labels read like "ore fe".
  for (const char* ore : kOreCodes) atLeastZero(ores.of(ore), std::string(what) + " " + ore);
}

void checkBoat(const VehicleState& boat) {
  atLeastZero(boat.health, "health of boat " + boat.code);
  atLeastZero(boat.maxHealth, "maximum health of boat " + boat.code);
  atLeastZero(boat.crewCount, "crew of boat " + boat.code);
  atLeastZero(boat.maxInventoryCapacity, "hold of boat " + boat.code);
  // An empty engine code means no engine is fitted and is not looked up.
  if (!boat.engine.code.empty()) knownItem(boat.engine.code, "the engine of boat " + boat.code);
  // A list of pointers lets the three part lists share one loop; only the item codes are checked.
  for (const auto* parts : {&boat.weapons, &boat.hullPlates, &boat.expansionPlates}) {
    for (const FittedPart& part : *parts) knownItem(part.code, "a slot of boat " + boat.code);
  }
}

bool isStorePlace(const GameState& state, const std::string& code) {
  // The boats are known only through state.vehicles, so a store or home on a boat must match one
  // of the player's own boats.
  return code == kLakeHome || catalogue::findCity(code) || state.findVehicle(code);
}

void checkStore(const GameState& state, const InventoryLocation& store) {
  if (!isStorePlace(state, store.code)) throw std::invalid_argument("saved store of unknown place \"" + store.code + "\"");
  atLeastZero(store.capacity, "capacity of store " + store.code);
  atLeastZero(store.boxes, "storage boxes of store " + store.code);
  for (const StoredItem& item : store.items) {
    knownItem(item.code, "store " + store.code);
    atLeastZero(item.quantity, "units of " + item.code + " in store " + store.code);
  }
}

}  // namespace

void checkSavedGame(const GameState& state) {
  atLeastZero(state.balanceSat, "balance");
  atLeastZero(state.xp, "experience");
  atLeastZero(state.fishCaught, "fish caught");
  atLeastZero(state.meldCount, "melds of the day");
  checkOres(state.ores, "ore");
  // The home must be the lake, a catalogue city or one of the player's boats, just like a store.
  if (!isStorePlace(state, state.home)) throw std::invalid_argument("saved home of unknown place \"" + state.home + "\"");
  for (const VehicleState& boat : state.vehicles) checkBoat(boat);
  // Each store is checked against the state so that boat stores can be resolved.
  for (const InventoryLocation& store : state.inventories) checkStore(state, store);
  for (const MarketOrder& order : state.orders) {
    atLeastZero(order.quantity, "quantity of order " + std::to_string(order.id));
    // Orders are named by their numeric id in messages.
    atLeastZero(order.price, "price of order " + std::to_string(order.id));
    atLeastZero(order.stockQuantity, "stocks of order " + std::to_string(order.id));
  }
  for (const TokenHolding& token : state.tokens) atLeastZero(token.balance, "balance of token " + token.ticker);
  for (const TokenHolding& token : state.wallet.tokensSentAway) {
    atLeastZero(token.balance, "units sent away of token " + token.ticker);
  }
  atLeastZero(state.wallet.sentAway, "coins sent away");
  for (const Settlement& due : state.market.settlements) {
    // Checks all four delivery amounts of each settlement under the same label.
    for (const std::int64_t amount : {due.quantity, due.units, due.coins, due.stocks}) {
      atLeastZero(amount, "delivery of " + due.assetCode);
    }
  }
  for (const DrawTicket& ticket : state.market.tickets) atLeastZero(ticket.tickets, "draw tickets");
}

}  // namespace bcr
