/*
 * Runs the traders' side of every market on the simulation clock. advance opens the book on first
 * use and replays each missed two-minute step in time order. Each step delivers due settlements,
 * moves the draws and the stock offer, then lets traders at each location keep faucets, place,
 * withdraw and take the player's orders. Every coin, unit or stock an order offers is taken from
 * the MarketBook when the order opens and returned by withdrawToBook or moved on by a settlement.
 * Settlements are kept sorted by due time, so delivery pops from the front.
 */
#include "core/sim/market_sim.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/base/hashes.h"
#include "core/model/catalogue.h"
#include "core/model/ledger.h"
#include "core/sim/session.h"

namespace bcr::marketsim {

namespace {

constexpr std::int64_t kStartingPurse = 1'000'000'000'000;  // 10 000 coins
constexpr std::int64_t kStartingGoods = 400;                // units of each tradeable asset
constexpr std::int64_t kStartingStocks = 1'000'000;
constexpr std::size_t kMaxTraderOrders = 8;  // per market location
constexpr const char* kCommonFish[] = {"salmon", "trout", "perch", "carp"};
// The smallest faucet leaves its seller as much as the network fee takes.
constexpr std::int64_t kSmallFaucetPrice = 2 * ledger::kNetworkFee;

// Both bounds are inclusive: between(rng, 1, 2) yields 1 or 2.
std::int64_t between(std::mt19937_64& rng, std::int64_t low, std::int64_t high) {
  return std::uniform_int_distribution<std::int64_t>(low, high)(rng);
}

// True with odds of one in `oneIn`: chance(rng, 4) is true when the draw from 1..4 lands on 1, a
// quarter of the time.
bool chance(std::mt19937_64& rng, std::int64_t oneIn) { return between(rng, 1, oneIn) == 1; }

// Linear search; an unknown code is appended with zero, so even a read adds an entry. The
// reference points into book.goods, and appending another code can move it.
std::int64_t& goodsOf(MarketBook& book, const std::string& code) {
  for (auto& [asset, quantity] : book.goods) {
    if (asset == code) return quantity;
  }
  book.goods.emplace_back(code, 0);
  return book.goods.back().second;
}

// The assets traders deal in: every listable catalogue item a screen knows.
const std::vector<const catalogue::ItemDef*>& tradedAssets() {
  // Built once on first use, in catalogue order; token items are left out even when listable.
  static const std::vector<const catalogue::ItemDef*> list = [] {
    std::vector<const catalogue::ItemDef*> out;
    for (const auto& def : catalogue::items()) {
      if (def.rules.listable && def.type != catalogue::ItemType::Token) out.push_back(&def);
    }
    return out;
  }();
  return list;
}

// Called only while lastStep is zero, so a fresh book starts with the full purse, every traded
// asset at the same stock, and the first draw change one step later.
void openBook(MarketBook& book, std::int64_t now) {
  book.purse = kStartingPurse;
  for (const auto* def : tradedAssets()) goodsOf(book, def->code) = kStartingGoods;
  book.stockReserve = kStartingStocks;
  book.lastStep = now;
  book.drawChangeAt = now + kStepSeconds;
}

// An asset missing from the catalogue still announces, using its code as the label and empty image
// and description.
nlohmann::ordered_json deliveryEvent(const Settlement& s, std::int64_t now) {
  const catalogue::ItemDef* def = catalogue::findItem(s.assetCode);
  return nlohmann::ordered_json{{"eventName", toString(s.eventName)},
                                {"time", now},
                                {"assetCode", s.assetCode},
                                {"assetLabel", def ? def->label : s.assetCode},
                                {"assetImage", def ? def->image() : ""},
                                {"assetDescription", def ? def->description : ""},
                                {"quantity", s.quantity},
                                {"txHash", s.txHash},
                                {"deliveryDestination", s.location},
                                {"price", s.price}};
}

// The counters that go with each announcement.
void countDelivery(EventQueue& events, MarketEvent name) {
  // A settlement that carries stocks never reaches here, because deliver returns before counting
  // it.
  switch (name) {
    case MarketEvent::ListingClose:
      ++events.listingEvents;
      ++events.newPaymentEvents;
      return;
    case MarketEvent::ListingCancel:
      ++events.listingEvents;
      ++events.newInventoryEvents;
      return;
    case MarketEvent::BiddingCancel:
    case MarketEvent::BoughtBid:
      ++events.tokenBuyEvents;
      ++events.newPaymentEvents;
      return;
    case MarketEvent::BoughtListing:
    case MarketEvent::BiddingClose:
      ++events.tokenBuyEvents;
      ++events.newInventoryEvents;
      return;
    case MarketEvent::Stock:
      ++events.tokenBuyEvents;
      return;
  }
}

// The holding is created on the first stock received; stockToken gives the same id on every call,
// so later deliveries find and grow the same entry.
void addStocks(GameState& state, std::int64_t stocks) {
  const TokenHolding token = stockToken();
  auto held = std::find_if(state.tokens.begin(), state.tokens.end(),
                           [&](const TokenHolding& t) { return t.tokenId == token.tokenId; });
  if (held == state.tokens.end()) {
    state.tokens.push_back(token);
    held = state.tokens.end() - 1;
  }
  held->balance = ledger::add(held->balance, stocks);
}

// Units go to the settlement's location, falling back to the player's home; if neither exists they
// return to the traders' goods rather than vanish. A stock delivery only bumps the stock counter
// and adds no delivery event.
void deliver(Session& session, const Settlement& s, std::int64_t now) {
  GameState& state = session.state;
  if (s.units > 0) {
    InventoryLocation* place = state.findLocation(s.location);
    if (!place) place = state.findLocation(state.home);
    if (place) {
      state.addItem(*place, s.assetCode, s.units);
    } else {
      goodsOf(state.market, s.assetCode) += s.units;  // nowhere to go: the units stay on the market
    }
  }
  if (s.coins > 0) ledger::credit(state, s.coins, now);
  if (s.stocks > 0) {
    addStocks(state, s.stocks);
    ++session.events.stockEvents;
    return;
  }
  session.events.deliveryFromMarket.push_back(deliveryEvent(s, now));
  countDelivery(session.events, s.eventName);
}

void settleDue(Session& session, std::int64_t now) {
  auto& due = session.state.market.settlements;
  // Relies on queueSettlement keeping the list sorted by dueAt, so the loop stops at the first
  // settlement not yet due.
  while (!due.empty() && due.front().dueAt <= now) {
    // Copied before erasing, because erase invalidates the front element the reference would point
    // to.
    const Settlement s = due.front();
    due.erase(due.begin());
    deliver(session, s, std::max(s.dueAt, now));
  }
}

std::size_t countAt(const GameState& state, const std::string& location, bool faucet) {
  return static_cast<std::size_t>(std::count_if(state.orders.begin(), state.orders.end(), [&](const MarketOrder& o) {
    // Counts only traders' and the game's plain orders: the player's orders and draw or stock
    // offers are excluded, and `faucet` picks either faucets or the other order types.
    return o.offer == Offer::None && !o.mine && o.location == location && (o.type == OrderType::Faucet) == faucet;
  }));
}

// A trader's or the game's order, its escrow taken from the book; nothing
// when the book cannot hold it.
void placeBookOrder(GameState& state, MarketOrder o, std::int64_t now) {
  MarketBook& book = state.market;
  // A sell order escrows units from the traders' goods; any other type, bids and faucets alike,
  // escrows its price from the purse. If the book lacks either, the order is dropped without
  // trace.
  if (o.type == OrderType::TokenSell) {
    std::int64_t& goods = goodsOf(book, o.assetCode);
    if (goods < o.quantity) return;
    goods -= o.quantity;
  } else {
    if (book.purse < o.price) return;
    book.purse -= o.price;
  }
  placeOrder(state, std::move(o), now);
}

// Ids are collected first so callers can withdraw orders, which erases them from state.orders,
// without disturbing the iteration.
template <typename Keep>
std::vector<std::int64_t> orderIds(const GameState& state, Keep&& keep) {
  std::vector<std::int64_t> out;
  for (const auto& o : state.orders) {
    if (keep(o)) out.push_back(o.id);
  }
  return out;
}

// One or two faucets at each market, each paying more than the network fee
// its seller pays; one that does not (kept from an older game) goes back to
// the book, since nobody could sell into it.
void keepFaucets(GameState& state, std::mt19937_64& rng, const std::string& location, std::int64_t now) {
  const auto unpaying = orderIds(state, [&](const MarketOrder& o) {
    return o.type == OrderType::Faucet && !o.mine && o.location == location && o.price < ledger::kNetworkFee;
  });
  for (std::int64_t id : unpaying) withdrawToBook(state, id);
  // A single faucet still open at the location stops new ones from being added.
  if (countAt(state, location, true) > 0) return;
  const std::int64_t count = between(rng, 1, 2);
  for (std::int64_t i = 0; i < count; ++i) {
    MarketOrder o;
    o.type = OrderType::Faucet;
    o.location = location;
    o.assetCode = kCommonFish[between(rng, 0, std::size(kCommonFish) - 1)];
    o.quantity = between(rng, 5, 10);
    // One faucet in eight pays the small price; the rest pay 6 to 16 times 500, that is 3000 to
    // 8000.
    o.price = chance(rng, 8) ? kSmallFaucetPrice : between(rng, 6, 16) * 500;
    placeBookOrder(state, std::move(o), now);
  }
}

void traderPlaces(GameState& state, std::mt19937_64& rng, const std::string& location, std::int64_t now) {
  const auto& assets = tradedAssets();
  const catalogue::ItemDef* def = assets[between(rng, 0, static_cast<std::int64_t>(assets.size()) - 1)];
  MarketOrder o;
  // A bid is only possible for bidable items, and then half the time.
  o.type = def->rules.bidable && chance(rng, 2) ? OrderType::TokenBuy : OrderType::TokenSell;
  o.location = location;
  o.assetCode = def->code;
  o.quantity = between(rng, 1, 5);
  // Price per unit is the minimum order price plus 0 to 20 steps of 100 times the item's tier; for
  // example 3 units of a tier-2 item drawing 5 give 3 * (kMinOrderPrice + 1000).
  o.price = o.quantity * (ledger::kMinOrderPrice + between(rng, 0, 20) * 100 * def->tier);
  placeBookOrder(state, std::move(o), now);
}

std::int64_t pick(std::mt19937_64& rng, const std::vector<std::int64_t>& ids) {
  return ids[between(rng, 0, static_cast<std::int64_t>(ids.size()) - 1)];
}

void tradersStep(Session& session, std::mt19937_64& rng, const std::string& location, std::int64_t now) {
  GameState& state = session.state;
  keepFaucets(state, rng, location, now);
  // Traders add an order half the time, and only while fewer than kMaxTraderOrders of their
  // non-faucet orders stand at this location.
  if (countAt(state, location, false) < kMaxTraderOrders && chance(rng, 2)) traderPlaces(state, rng, location, now);
  // A quarter of steps withdraw one random trader order here (never a faucet), returning its
  // escrow to the book.
  if (chance(rng, 4)) {
    const auto ids = orderIds(state, [&](const MarketOrder& o) {
      return o.offer == Offer::None && !o.mine && o.type != OrderType::Faucet && o.location == location;
    });
    if (!ids.empty()) withdrawToBook(state, pick(rng, ids));
  }
  // One step in ten, a trader takes one random open player order at this location.
  if (chance(rng, 10)) {
    const auto ids = orderIds(state, [&](const MarketOrder& o) { return o.mine && o.location == location; });
    if (!ids.empty()) takePlayersOrder(session, rng, pick(rng, ids), now);
  }
}

void openStocks(Session& session, std::mt19937_64& rng, std::int64_t now) {
  GameState& state = session.state;
  const std::int64_t count = between(rng, 2, 4);
  for (std::int64_t i = 0; i < count; ++i) {
    MarketOrder o;
    o.type = OrderType::TokenSell;
    o.offer = Offer::Stock;
    o.location = kLakeHome;
    o.assetCode = kStockCode;
    // Quantities run 10 to 100 in tens; a price of 40 to 80 hundreds per stock makes, for example,
    // 30 stocks at 50 cost 150000.
    o.quantity = between(rng, 1, 10) * 10;
    o.stockQuantity = o.quantity;
    o.price = o.quantity * between(rng, 40, 80) * 100;
    o.shopItem = true;
    // The check comes after the draws, so a short reserve still consumes them; stops adding once
    // the reserve cannot cover an order.
    if (state.market.stockReserve < o.quantity) break;
    state.market.stockReserve -= o.quantity;
    // The time passed is backdated by up to an hour, and placeOrder uses it for the date and the
    // hash alike.
    placeOrder(state, std::move(o), now - between(rng, 0, 3600));
  }
  state.market.stockOpen = true;
  ++session.shopRevision;
}

void closeStockOffer(Session& session) {
  GameState& state = session.state;
  for (std::int64_t id : orderIds(state, [](const MarketOrder& o) { return o.offer == Offer::Stock; })) {
    withdrawToBook(state, id);
  }
  state.market.stockOpen = false;
  ++session.shopRevision;
}

void offersStep(Session& session, std::mt19937_64& rng, std::int64_t now) {
  MarketBook& book = session.state.market;
  // closeDraw pushes drawChangeAt a pause into the future, so the opening check right after it
  // cannot fire in the same step.
  if (book.openDraw != Offer::None && now >= book.drawChangeAt) closeDraw(session, rng, now);
  if (book.openDraw == Offer::None && book.offers && now >= book.drawChangeAt) openDraw(session, rng, now);
  // With offers switched off, an open draw still closes but nothing new opens, and the stock offer
  // is left as it is.
  if (!book.offers) return;
  // A closed stock offer reopens with odds one in three per step; an open one closes with odds one
  // in thirty.
  if (!book.stockOpen && chance(rng, 3)) {
    openStocks(session, rng, now);
  } else if (book.stockOpen && chance(rng, 30)) {
    closeStockOffer(session);
  }
}

void step(Session& session, std::mt19937_64& rng, std::int64_t now) {
  // Due settlements are delivered before any market action of this step.
  settleDue(session, now);
  offersStep(session, rng, now);
  // With traders off, a step only settles and moves the draws and stocks.
  if (!session.state.market.traders) return;
  for (const std::string& location : marketLocations()) tradersStep(session, rng, location, now);
}

void resolveTickets(Session& session, std::mt19937_64& rng, Offer offer, std::int64_t now) {
  GameState& state = session.state;
  MarketBook& book = state.market;
  for (const DrawTicket& ticket : book.tickets) {
    if (ticket.offer != offer) continue;
    for (std::int64_t i = 0; i < ticket.tickets; ++i) {
      // Each ticket wins when its roll from 1 to 100 is at most drawWinPercent; at 5 percent,
      // rolls 1 through 5 win.
      if (between(rng, 1, 100) > book.drawWinPercent) continue;
      // A win pays 10 to 2000 thousands, capped at the purse; an empty purse makes every later win
      // pay nothing and be skipped.
      const std::int64_t amount = std::min(book.purse, between(rng, 10, 2000) * 1000);
      if (amount <= 0) continue;
      book.purse -= amount;
      ledger::credit(state, amount, now);
      session.events.lotteryWins.push_back(nlohmann::ordered_json{{"amount", amount}, {"type", toString(offer)}});
      ++session.events.newPaymentEvents;
    }
  }
  // Every ticket for this draw is discarded after drawing, winning or not.
  std::erase_if(book.tickets, [&](const DrawTicket& t) { return t.offer == offer; });
}

}  // namespace

const std::vector<std::string>& marketLocations() {
  static const std::vector<std::string> list = [] {
    // The lake comes first, followed by the cities in catalogue order.
    std::vector<std::string> out{kLakeHome};
    for (const auto& city : catalogue::cities()) out.push_back(city.code);
    return out;
  }();
  return list;
}

void closeStocks(Session& session) { closeStockOffer(session); }

void runStep(Session& session, std::mt19937_64& rng, std::int64_t now) { step(session, rng, now); }

TokenHolding stockToken() {
  return {hashes::sha256Hex("BrineCrest stock"), "Stocks", "STOCK", "tokens/stock.png", 0, 0};
}

MarketOrder& placeOrder(GameState& state, MarketOrder order, std::int64_t now) {
  // Ids come from one sequence shared by all order kinds, so each id is unique.
  order.id = state.nextOrderId++;
  order.txHash = ledger::newHash(state, "order", now);
  // A date set by the caller, such as openDraw's backdated one, is kept.
  if (order.date == 0) order.date = now;
  // Only plain orders record a first-trade mark, once per location and asset, stamped with the
  // time of the first such order.
  if (order.offer == Offer::None) {
    auto& marks = state.market.marks;
    const bool known = std::any_of(marks.begin(), marks.end(), [&](const AssetMark& m) {
      return m.location == order.location && m.code == order.assetCode;
    });
    if (!known) marks.push_back({order.location, order.assetCode, now, 0});
  }
  state.orders.push_back(std::move(order));
  // The reference points into state.orders and can move when another order is pushed.
  return state.orders.back();
}

MarketOrder* findOrder(GameState& state, std::int64_t id) {
  return state.orders.findIf([&](const MarketOrder& o) { return o.id == id; });
}

// An unknown id changes nothing.
void withdrawToBook(GameState& state, std::int64_t id) {
  MarketOrder* o = findOrder(state, id);
  if (!o) return;
  MarketBook& book = state.market;
  // A stock offer returns its whole quantity to the reserve, while a draw order returns only its
  // bundled stockQuantity. A plain sell order returns its units to the goods; any other order
  // returns its price to the purse.
  if (o->offer == Offer::Stock) {
    book.stockReserve += o->quantity;
  } else if (o->offer != Offer::None) {
    book.stockReserve += o->stockQuantity;
  } else if (o->type == OrderType::TokenSell) {
    goodsOf(book, o->assetCode) += o->quantity;
  } else {
    book.purse += o->price;
  }
  erase_if(state.orders, [&](const MarketOrder& x) { return x.id == id; });
}

void returnGoods(GameState& state, const std::string& code, std::int64_t quantity) {
  goodsOf(state.market, code) += quantity;
}

std::string queueSettlement(GameState& state, Settlement settlement, std::int64_t now, std::int64_t delay) {
  settlement.dueAt = now + delay;
  if (settlement.txHash.empty()) settlement.txHash = ledger::newHash(state, "settlement", now);
  auto& due = state.market.settlements;
  // upper_bound places a settlement after others with the same due time, so equal times are
  // delivered in queueing order.
  const auto at = std::upper_bound(due.begin(), due.end(), settlement.dueAt,
                                   [](std::int64_t t, const Settlement& s) { return t < s.dueAt; });
  // The hash is copied before the settlement is moved into the list.
  std::string hash = settlement.txHash;
  due.insert(at, std::move(settlement));
  return hash;
}

std::int64_t settlementDelay(std::mt19937_64& rng) { return between(rng, 5, 15); }

bool takePlayersOrder(Session& session, std::mt19937_64& rng, std::int64_t id, std::int64_t now) {
  GameState& state = session.state;
  MarketOrder* o = findOrder(state, id);
  // Only the player's plain orders can be taken; draw and stock offers are refused.
  if (!o || !o->mine || o->offer != Offer::None) return false;
  MarketBook& book = state.market;
  Settlement s;
  s.location = o->location;
  s.assetCode = o->assetCode;
  s.quantity = o->quantity;
  s.price = o->price;
  s.txHash = o->txHash;
  if (o->type == OrderType::TokenSell) {
    // All checks happen before any change, so a false answer leaves the state untouched.
    if (book.purse < o->price) return false;
    book.purse -= o->price;
    // Buying the player's listing: traders pay from the purse and receive the listed units, while
    // the player's coins arrive by ListingClose settlement.
    goodsOf(book, o->assetCode) += o->quantity;
    s.eventName = MarketEvent::ListingClose;
    s.coins = o->price;
    // The order is removed before queueing, and the settlement reuses the order's hash.
    erase_if(state.orders, [&](const MarketOrder& x) { return x.id == id; });
    queueSettlement(state, s, now, settlementDelay(rng));
    return true;
  }
  // Filling the player's bid: traders hand over units from their goods and take the bid's price,
  // and the units reach the player by BiddingClose settlement.
  std::int64_t& goods = goodsOf(book, o->assetCode);
  if (goods < o->quantity) return false;
  goods -= o->quantity;
  book.purse += o->price;
  s.eventName = MarketEvent::BiddingClose;
  s.units = o->quantity;
  erase_if(state.orders, [&](const MarketOrder& x) { return x.id == id; });
  queueSettlement(state, s, now, settlementDelay(rng));
  return true;
}

void closeDraw(Session& session, std::mt19937_64& rng, std::int64_t now) {
  GameState& state = session.state;
  MarketBook& book = state.market;
  // Does nothing when no draw is open.
  if (book.openDraw == Offer::None) return;
  const Offer offer = book.openDraw;
  for (std::int64_t id : orderIds(state, [&](const MarketOrder& o) { return o.offer == offer; })) {
    // Unsold draw orders go back first, returning their bundled stocks to the reserve, and only
    // then are the tickets drawn.
    withdrawToBook(state, id);
  }
  resolveTickets(session, rng, offer, now);
  book.openDraw = Offer::None;
  book.drawChangeAt = now + kDrawPauseSeconds;
  ++session.shopRevision;
}

void openDraw(Session& session, std::mt19937_64& rng, std::int64_t now) {
  closeDraw(session, rng, now);
  GameState& state = session.state;
  MarketBook& book = state.market;
  const Offer offer = book.nextDraw;
  const bool gold = offer == Offer::Gold;
  const std::int64_t count = between(rng, 3, 6);
  for (std::int64_t i = 0; i < count; ++i) {
    MarketOrder o;
    o.type = OrderType::TokenSell;
    o.offer = offer;
    o.location = kLakeHome;
    o.assetCode = gold ? "gold-draft" : "silver-draft";
    o.quantity = between(rng, 1, 5);
    // Per unit 10000 for gold and 4000 for silver, plus 0 to 10 times 500; for example 2 gold
    // drafts drawing 4 cost 22000.
    o.price = o.quantity * (gold ? 10'000 : 4'000) + between(rng, 0, 10) * 500;
    // Half the orders bundle 1 to 5 stocks; when the reserve cannot cover them the bundle is
    // dropped to zero rather than the order.
    o.stockQuantity = chance(rng, 2) ? between(rng, 1, 5) : 0;
    o.shopItem = true;
    if (book.stockReserve < o.stockQuantity) o.stockQuantity = 0;
    book.stockReserve -= o.stockQuantity;
    // Only the displayed date is backdated; the hash is made at `now`.
    o.date = now - between(rng, 0, 1800);
    placeOrder(state, std::move(o), now);
  }
  book.openDraw = offer;
  // Draws alternate: the one opened now decides which opens next.
  book.nextDraw = otherDraw(offer);
  book.drawChangeAt = now + kDrawOpenSeconds;
  ++session.shopRevision;
}

void advance(Session& session, std::mt19937_64& rng, std::int64_t now) {
  MarketBook& book = session.state.market;
  // The first call opens the book at `now`, so no steps run for time before it.
  if (book.lastStep == 0) openBook(book, now);
  // A gap longer than the cap is cut: after three days away, lastStep becomes now minus 86400 and
  // 720 steps run.
  if (now - book.lastStep > kMaxCatchUpSeconds) book.lastStep = now - kMaxCatchUpSeconds;
  while (book.lastStep + kStepSeconds <= now) {
    book.lastStep += kStepSeconds;
    // Each step runs at its own time, not at `now`; a remainder shorter than one step waits for
    // the next call.
    step(session, rng, book.lastStep);
  }
  // Catches settlements that fell due after the last whole step.
  settleDue(session, now);
}

}  // namespace bcr::marketsim
