/*
 * Checks every market submit and its confirmation run, reading the game state only and throwing a
 * Refusal with the first failing check's sentence. orderArguments parses and places a new order,
 * checkSell and checkBuy add the asset, holding and funds rules, and the order lookups serve the
 * cancel and accept checks. placeName and assetLabel build the words of those refusals, and
 * requireRoom compares arriving units with a store's free space. The returned order references
 * point into state.orders, so they hold only while that list is unchanged.
 */
#include "core/rules/market_checks.h"

#include <algorithm>

#include "core/base/errors.h"
#include "core/base/text_rules.h"
#include "core/model/catalogue.h"
#include "core/model/ledger.h"
#include "core/model/store_rules.h"
#include "core/rules/world_checks.h"

namespace bcr::rules::market {

namespace {

// The arguments every new order shares, in the order they are checked.
NewOrder orderArguments(const GameState& state, const std::string& location, const std::string& code,
                        const std::string& quantity, const std::string& price) {
  // Both texts are parsed before either range is checked. Quantity "0" with price "x" is therefore
  // refused "Invalid price.", not "Invalid quantity.".
  NewOrder out;
  out.quantity = text::decimalArgument(quantity, "Invalid quantity.");
  out.price = text::decimalArgument(price, "Invalid price.");
  if (out.quantity < 1) throw Refusal("Invalid quantity.");
  if (out.price < ledger::kMinOrderPrice) {
    throw Refusal("The price must be at least " + std::to_string(ledger::kMinOrderPrice) + " satoshi.");
  }
  // The market test runs on the resolved location, but the refusal echoes the argument as the
  // player typed it.
  out.location = stores::resolve(state, location);
  if (!stores::isMarketLocation(out.location)) {
    throw Refusal("There is no market at " + world::echo(location) + ".");
  }
  out.assetCode = code;
  return out;
}

// A linear search by id. The returned reference stays valid only until state.orders is changed,
// which is why the confirm rules copy the order before removing it.
const MarketOrder& existing(const GameState& state, std::int64_t id) {
  const auto found =
      std::find_if(state.orders.begin(), state.orders.end(), [&](const MarketOrder& o) { return o.id == id; });
  if (found == state.orders.end()) throw Refusal("Order " + std::to_string(id) + " not found.");
  return *found;
}

void requireHeld(const GameState& state, const std::string& location, const std::string& code, std::int64_t quantity) {
  // The refusal reports the count actually held, including 0, so the player sees how far short
  // they are.
  const std::int64_t held = state.heldAt(location, code);
  if (held < quantity) {
    throw Refusal("You hold only " + std::to_string(held) + " " + assetLabel(code) + " at " +
                  placeName(state, location) + ".");
  }
}

const MarketOrder& ownOrder(const GameState& state, std::int64_t id, bool listing) {
  const MarketOrder& o = existing(state, id);
  // Only plain orders (offer None) can be cancelled. A listing must be TokenSell and an offer any
  // other type, so draw and stock orders fail both ways.
  const bool kindFits = o.offer == Offer::None && (listing == (o.type == OrderType::TokenSell));
  if (!kindFits) {
    throw Refusal("Order " + std::to_string(id) + (listing ? " is not a listing." : " is not an offer."));
  }
  // Ownership is checked after the kind, so another player's order of the wrong kind is refused
  // for its kind first.
  if (!o.mine) throw Refusal("You can only cancel your own orders.");
  return o;
}

}  // namespace

std::string placeName(const GameState& state, const std::string& location) {
  // Known market locations get their label. Any other text is echoed back, so an unknown place
  // still reads sensibly.
  return stores::isMarketLocation(location) ? stores::locationLabel(state, location) : world::echo(location);
}

std::string assetLabel(const std::string& code) {
  const catalogue::ItemDef* def = catalogue::findItem(code);
  // An unknown code is echoed rather than refused, so this can label anything in a sentence.
  return def ? def->label : world::echo(code);
}

NewOrder checkSell(const GameState& state, const std::string& location, const std::string& code,
                   const std::string& quantity, const std::string& price) {
  NewOrder order = orderArguments(state, location, code, quantity, price);
  const catalogue::ItemDef* def = catalogue::findItem(code);
  // An unknown asset, a missing store and a count of 0 all give the same "is not at" sentence. A
  // smaller holding is left for requireHeld, with its count.
  if (!def || !state.findLocation(order.location) || state.heldAt(order.location, code) == 0) {
    throw Refusal(world::echo(code) + " is not at " + placeName(state, order.location) + ".");
  }
  requireHeld(state, order.location, code, order.quantity);
  // Listability is tested only after the holding, so a player holding no unlistable item hears
  // that it is not there.
  if (!def->rules.listable) throw Refusal(def->label + " cannot be listed.");
  // A listing costs only the network fee up front; the units themselves are the escrow.
  ledger::requireFunds(state, ledger::kNetworkFee);
  return order;
}

NewOrder checkBuy(const GameState& state, const std::string& location, const std::string& code,
                  const std::string& quantity, const std::string& price) {
  NewOrder order = orderArguments(state, location, code, quantity, price);
  const catalogue::ItemDef* def = catalogue::findItem(code);
  // An unknown asset and an unlistable one share the "Unknown asset" refusal.
  if (!def || !def->rules.listable) throw Refusal("Unknown asset " + world::echo(code) + ".");
  if (!def->rules.bidable) throw Refusal(def->label + " cannot be asked for.");
  // A bid escrows its whole price plus the fee, so both must be covered now.
  ledger::requireFunds(state, ledger::add(order.price, ledger::kNetworkFee));
  return order;
}

std::int64_t orderIdArgument(const std::string& text) { return text::decimalArgument(text, "Invalid id."); }

const MarketOrder& checkCancelSell(const GameState& state, std::int64_t id) { return ownOrder(state, id, true); }

const MarketOrder& checkCancelBuy(const GameState& state, std::int64_t id) { return ownOrder(state, id, false); }

const MarketOrder& checkAcceptSell(const GameState& state, std::int64_t id) {
  const MarketOrder& o = existing(state, id);
  if (o.type != OrderType::TokenSell) throw Refusal("Order " + std::to_string(id) + " is not a listing.");
  if (o.mine) throw Refusal("You cannot take your own order.");
  ledger::requireFunds(state, ledger::add(o.price, ledger::kNetworkFee));
  // Only a plain listing delivers units into the store, so draw and stock orders skip the room
  // check.
  if (o.offer == Offer::None) requireRoom(state, o.location, o.assetCode, o.quantity);
  return o;
}

const MarketOrder& checkAcceptBuy(const GameState& state, std::int64_t id) {
  const MarketOrder& o = existing(state, id);
  // Only plain orders that are not TokenSell count as offers here. A listing or any draw or stock
  // order is refused.
  if (o.offer != Offer::None || o.type == OrderType::TokenSell) {
    throw Refusal("Order " + std::to_string(id) + " is not an offer.");
  }
  if (o.mine) throw Refusal("You cannot take your own order.");
  requireHeld(state, o.location, o.assetCode, o.quantity);
  // A price equal to the fee passes and pays the seller 0. Anything below it is refused.
  if (o.price < ledger::kNetworkFee) {
    throw Refusal("This offer pays only " + std::to_string(o.price) + " satoshi, less than the " +
                  std::to_string(ledger::kNetworkFee) +
                  "-satoshi network fee, so selling into it would cost you coins.");
  }
  return o;
}

void requireRoom(const GameState& state, const std::string& location, const std::string& code, std::int64_t quantity) {
  const InventoryLocation* store = state.findLocation(location);
  const catalogue::ItemDef* def = catalogue::findItem(code);
  // An unknown code counts as 100 hundredths, one whole unit per item. A volume of 0 always fits
  // once the store exists.
  const std::int64_t volume = def ? def->volumeHundredths : 100;
  // Integer division rounds down. With 550 hundredths free and volume 200, 550/200 = 2 units fit,
  // so 3 are refused.
  if (!store || (volume > 0 && quantity > freeHundredths(*store) / volume)) {
    throw Refusal("Not enough space at " + placeName(state, location) + ".");
  }
}

}  // namespace bcr::rules::market
