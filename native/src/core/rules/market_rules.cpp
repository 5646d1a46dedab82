/*
 * Runs the market's two-step commands. Each submit runs its check from market_checks on the
 * session state and leaves one PendingMarket stamped with the time. confirm takes that action out,
 * refuses it after kPendingSeconds, runs the same check again on a copy of the state, and applies
 * the escrow, payment and settlement. It then commits the copy. Only one action waits at a time: a
 * new submit discards the old one, whether the new one succeeds or not.
 */
#include "core/rules/market_rules.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "core/base/envelope.h"
#include "core/base/hashes.h"
#include "core/keys/cash_addr.h"
#include "core/model/catalogue.h"
#include "core/model/ledger.h"
#include "core/model/progress.h"
#include "core/records/json.h"
#include "core/records/market_records.h"
#include "core/rules/market_checks.h"
#include "core/rules/rule_change.h"
#include "core/sim/market_sim.h"

namespace bcr::rules::market {

namespace {

// Runs a submit: whatever was pending goes first, so a refused submit leaves
// nothing pending; a successful one leaves its own action, stamped now.
// `work(const GameState&, PendingMarket&)` fills the action and returns the
// answer's content.
template <typename Work>
std::string submit(PendingKind kind, Work&& work) {
  return Core::instance().locked([&](Context& c) {
    Session& session = c.requireSession();
    // Reset before the work runs, so a refused submit leaves nothing pending rather than the older
    // action.
    session.pendingMarket.reset();
    PendingMarket pending;
    pending.kind = kind;
    // The work sees the state as const. A submit only checks and records; nothing changes until
    // confirm.
    std::string content = work(std::as_const(session.state), pending);
    // Stamped after the checks pass, so the confirmation window starts at the successful submit.
    pending.at = c.now();
    session.pendingMarket = std::move(pending);
    return envelopeOk(content);
  });
}

std::string newOrderSubmit(const NewOrder& order, PendingMarket& pending) {
  pending.location = order.location;
  pending.assetCode = order.assetCode;
  pending.quantity = order.quantity;
  pending.price = order.price;
  // New listings and bids answer with empty content; everything the confirm needs is in the
  // pending action.
  return "";
}

// The seller behind an order the player takes: a trader's address, the
// same for every look at the order.
std::string sellerAddress(const MarketOrder& o) {
  // The seed is built from the order's id and txHash alone. Every look at the same order therefore
  // gives the same testnet pay-to-pubkey-hash address.
  const std::string seed = "bcr-trader|" + std::to_string(o.id) + "|" + o.txHash;
  return keys::encodeCashAddr(keys::kTestNetPrefix, keys::CashAddrType::PubKeyHash, keys::hash160(keys::asBytes(seed)));
}

std::string tokenTicker(const std::string& code) {
  std::string out;
  for (char ch : code) {
    // The length is tested before appending, so the ticker keeps at most 12 characters.
    if (out.size() == 12) break;
    // Keeps letters and digits only, upper-cased. For example, "iron-ore_2" becomes "IRONORE2".
    if (std::isalnum(static_cast<unsigned char>(ch))) out += static_cast<char>(std::toupper(ch));
  }
  return out;
}

// TokenSaleAcceptTx of an order the player takes; `total` is what the
// client shows as "Total" (M52) or "Fees" (M53).
std::string saleAcceptTx(const MarketOrder& o, std::int64_t total) {
  return Json{{"assetCode", o.assetCode},
              {"tokenId", hashes::sha256Hex("bcr-asset|" + o.assetCode)},
              {"tokenTicker", tokenTicker(o.assetCode)},
              {"tokenName", o.offer == Offer::None ? assetLabel(o.assetCode) : records::offerLook(o.offer).label},
              {"quantity", o.quantity},
              {"askingPrice", o.price},
              {"networkFee", ledger::kNetworkFee},
              {"sellingAddress", sellerAddress(o)},
              {"totalCostOfListing", total}}
      .dump();
}

Settlement settlementOf(const MarketOrder& o, MarketEvent eventName) {
  // Units, coins and stocks are left at their defaults; each caller sets what it delivers.
  Settlement s;
  s.eventName = eventName;
  s.location = o.location;
  s.assetCode = o.assetCode;
  s.quantity = o.quantity;
  s.price = o.price;
  return s;
}

void removeOrder(GameState& state, std::int64_t id) {
  erase_if(state.orders, [&](const MarketOrder& o) { return o.id == id; });
}

// The re-check of an order taken by id: gone meanwhile, it is no longer
// available.
std::int64_t stillOpen(GameState& state, std::int64_t id) {
  // The order is searched for in the confirm's copy. If it went away after the submit, the refusal
  // says it is no longer available instead of "not found".
  if (!marketsim::findOrder(state, id)) throw Refusal("Order " + std::to_string(id) + " is no longer available.");
  return id;
}

// Opens the player's own listing or bid; its escrow is the caller's.
void placeOwn(GameState& s, OrderType type, const NewOrder& order, std::int64_t now) {
  MarketOrder o;
  o.type = type;
  o.location = order.location;
  o.assetCode = order.assetCode;
  o.quantity = order.quantity;
  o.price = order.price;
  o.mine = true;
  marketsim::placeOrder(s, std::move(o), now);
}

std::string confirmSell(Change& ch, const PendingMarket& p) {
  GameState& s = ch.next;
  // The stored numbers are turned back into text, so the confirm passes through the very same
  // parser and checks as the submit.
  const NewOrder order = checkSell(s, p.location, p.assetCode, std::to_string(p.quantity), std::to_string(p.price));
  // checkSell has already refused a missing store, so findLocation finds one here. The units leave
  // the store as the listing's escrow.
  s.removeItem(*s.findLocation(order.location), order.assetCode, order.quantity);
  placeOwn(s, OrderType::TokenSell, order, ch.now);
  // Only the fee is paid; the fee is also added to the market's takings.
  const std::string hash = ledger::debit(s, "MARKET-FEE", ledger::kNetworkFee, ch.now).hash;
  s.market.fees += ledger::kNetworkFee;
  ++ch.events.listingEvents;
  ++ch.events.newInventoryEvents;
  ++ch.events.newPaymentEvents;
  gainAchievement(s, ch.events, "first-listing");
  return hash;
}

std::string confirmBuy(Change& ch, const PendingMarket& p) {
  GameState& s = ch.next;
  const NewOrder order = checkBuy(s, p.location, p.assetCode, std::to_string(p.quantity), std::to_string(p.price));
  // The bid's price and fee are paid now. A cancel returns only the price (see confirmCancel), so
  // the fee stays spent.
  const std::string hash = ledger::debit(s, "MARKET-BUY", ledger::add(order.price, ledger::kNetworkFee), ch.now).hash;
  s.market.fees += ledger::kNetworkFee;
  placeOwn(s, OrderType::TokenBuy, order, ch.now);
  ++ch.events.tokenBuyEvents;
  ++ch.events.newPaymentEvents;
  return hash;
}

std::string confirmCancel(Change& ch, const PendingMarket& p, bool listing) {
  GameState& s = ch.next;
  // The stillOpen refusal comes before checkCancelSell or checkCancelBuy could say "not found".
  const std::int64_t id = stillOpen(s, p.orderId);
  const MarketOrder o = listing ? checkCancelSell(s, id) : checkCancelBuy(s, id);
  Settlement back = settlementOf(o, listing ? MarketEvent::ListingCancel : MarketEvent::BiddingCancel);
  if (listing) {
    // Returning units need room in the store. Returned coins need none.
    requireRoom(s, o.location, o.assetCode, o.quantity);
    back.units = o.quantity;
  } else {
    back.coins = o.price;
  }
  removeOrder(s, o.id);
  // The order is gone at once, but its escrow comes back through a settlement with a random delay.
  // The settlement's return value is the answer.
  return marketsim::queueSettlement(s, back, ch.now, marketsim::settlementDelay(ch.context.rng));
}

// The player takes a listing, a draw order or a stock order.
std::string confirmAcceptSell(Change& ch, const PendingMarket& p) {
  GameState& s = ch.next;
  const MarketOrder o = checkAcceptSell(s, stillOpen(s, p.orderId));
  const std::string hash = ledger::debit(s, "MARKET-BUY", ledger::add(o.price, ledger::kNetworkFee), ch.now).hash;
  // The seller's price goes to the market's purse, and the fee goes to its takings.
  s.market.purse = ledger::add(s.market.purse, o.price);
  s.market.fees += ledger::kNetworkFee;
  removeOrder(s, o.id);
  Settlement goods = settlementOf(o, MarketEvent::BoughtListing);
  goods.txHash = hash;
  if (o.offer == Offer::None) {
    goods.units = o.quantity;
    marketsim::queueSettlement(s, goods, ch.now, marketsim::settlementDelay(ch.context.rng));
  } else {
    // Draw orders leave a ticket holding the offer, order id and quantity. Stock orders leave
    // none.
    if (o.offer != Offer::Stock) s.market.tickets.push_back({o.offer, o.id, o.quantity});
    goods.eventName = MarketEvent::Stock;
    // A stock order delivers its own quantity, and other offers their stockQuantity. Nothing is
    // queued when that is 0.
    goods.stocks = o.offer == Offer::Stock ? o.quantity : o.stockQuantity;
    if (goods.stocks > 0) marketsim::queueSettlement(s, goods, ch.now, marketsim::kStockDeliverySeconds);
    // Raises the shop revision once the change is saved, since an offer order left the shop.
    ch.shopChanged = true;
  }
  ++ch.events.newPaymentEvents;
  gainAchievement(s, ch.events, "first-trade");
  return hash;
}

// The player sells into a bid or a faucet.
std::string confirmAcceptBuy(Change& ch, const PendingMarket& p) {
  GameState& s = ch.next;
  const MarketOrder o = checkAcceptBuy(s, stillOpen(s, p.orderId));
  // checkAcceptBuy has already required the units at this store, so findLocation finds it.
  s.removeItem(*s.findLocation(o.location), o.assetCode, o.quantity);
  marketsim::returnGoods(s, o.assetCode, o.quantity);
  Settlement paid = settlementOf(o, MarketEvent::BoughtBid);
  // For example, a price of the fee plus 500 pays the seller 500.
  paid.coins = o.price - ledger::kNetworkFee;  // the checks keep it from going below 0
  s.market.fees += ledger::kNetworkFee;
  removeOrder(s, o.id);
  // No debit is made on a sale, so the transaction hash comes from newHash instead.
  const std::string hash = ledger::newHash(s, "sale", ch.now);
  paid.txHash = hash;
  marketsim::queueSettlement(s, paid, ch.now, marketsim::settlementDelay(ch.context.rng));
  ++ch.events.newInventoryEvents;
  gainAchievement(s, ch.events, "first-trade");
  return hash;
}

std::string confirmPending(Change& ch, const PendingMarket& p) {
  switch (p.kind) {
    case PendingKind::Sell:
      return confirmSell(ch, p);
    case PendingKind::Buy:
      return confirmBuy(ch, p);
    case PendingKind::CancelSell:
      return confirmCancel(ch, p, true);
    case PendingKind::CancelBuy:
      return confirmCancel(ch, p, false);
    case PendingKind::AcceptSell:
      return confirmAcceptSell(ch, p);
    case PendingKind::AcceptBuy:
      return confirmAcceptBuy(ch, p);
  }
  // Only a value outside the enumeration gets here: it runs nothing.
  throw Refusal("Unknown market action " + std::to_string(static_cast<int>(p.kind)) + ".");
}

}  // namespace

std::string submitTokenSell(const std::string& location, const std::string& code, const std::string& quantity,
                            const std::string& price) {
  return submit(PendingKind::Sell, [&](const GameState& s, PendingMarket& pending) {
    return newOrderSubmit(checkSell(s, location, code, quantity, price), pending);
  });
}

std::string submitTokenBuy(const std::string& location, const std::string& code, const std::string& quantity,
                           const std::string& price) {
  return submit(PendingKind::Buy, [&](const GameState& s, PendingMarket& pending) {
    return newOrderSubmit(checkBuy(s, location, code, quantity, price), pending);
  });
}

std::string submitTokenSellCancel(const std::string& id) {
  return submit(PendingKind::CancelSell, [&](const GameState& s, PendingMarket& pending) {
    pending.orderId = checkCancelSell(s, orderIdArgument(id)).id;
    return std::string();
  });
}

std::string submitTokenBuyCancel(const std::string& id) {
  return submit(PendingKind::CancelBuy, [&](const GameState& s, PendingMarket& pending) {
    pending.orderId = checkCancelBuy(s, orderIdArgument(id)).id;
    return std::string();
  });
}

std::string submitTokenSellAccept(const std::string& id) {
  return submit(PendingKind::AcceptSell, [&](const GameState& s, PendingMarket& pending) {
    const MarketOrder& o = checkAcceptSell(s, orderIdArgument(id));
    pending.orderId = o.id;
    // The client's "Total" for taking a listing: the price plus the network fee.
    return saleAcceptTx(o, o.price + ledger::kNetworkFee);
  });
}

std::string submitTokenBuyAccept(const std::string& id) {
  return submit(PendingKind::AcceptBuy, [&](const GameState& s, PendingMarket& pending) {
    const MarketOrder& o = checkAcceptBuy(s, orderIdArgument(id));
    pending.orderId = o.id;
    // Selling into a bid shows only the fee, as "Fees".
    return saleAcceptTx(o, ledger::kNetworkFee);
  });
}

std::string confirm() {
  return Core::instance().locked([&](Context& c) {
    Session& session = c.requireSession();
    // The action is taken out before any check, so a refused or expired confirm also clears it and
    // the player must submit again.
    const std::optional<PendingMarket> pending = std::exchange(session.pendingMarket, std::nullopt);
    if (!pending) throw Refusal("Nothing to confirm.");
    // Uses > so an action exactly kPendingSeconds old still confirms, matching actionWaits.
    if (c.now() - pending->at > kPendingSeconds) throw Refusal("The confirmation has expired. Please try again.");
    Change ch{c, session.state, {}, c.now()};
    const std::string hash = confirmPending(ch, *pending);
    // Market confirms never mark the world dirty.
    commitChange(ch, false);
    return envelopeOk(hash);
  });
}

}  // namespace bcr::rules::market
