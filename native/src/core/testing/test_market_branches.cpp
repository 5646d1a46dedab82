/*
 * Builds the "market-branches" scenario and serves the test control's market command. `Placed`
 * holds the state and a fixed `now`, places each order through `marketsim::placeOrder`, and
 * records the ids of named orders in a JSON object that becomes the answer. The load advances the
 * market to now, drops any pending market, then rebuilds stores, orders, marks, draws and stock
 * offers, bumps the shop revision, and seeds the shop and wallet part last. The command applies
 * its keys in a fixed order (flags, withdraw, draw and stock actions, empty, then steps) and
 * commits once at the end.
 */
#include "core/testing/test_market_branches.h"

#include "core/sim/context.h"
#include "core/sim/market_sim.h"
#include "core/testing/test_shop_wallet_branches.h"

namespace bcr::testing {

namespace {

using nlohmann::json;
using Stock = std::vector<std::pair<const char*, std::int64_t>>;

// Unlike the inventory scenario's helper, this leaves `boxes` as it was on an existing store; only
// a new store starts with 0.
void store(GameState& s, const std::string& code, std::int64_t capacity, const Stock& items) {
  if (!s.findLocation(code)) s.inventories.push_back({code, capacity, {}, 0});
  InventoryLocation& location = *s.findLocation(code);
  location.capacity = capacity;
  location.items.clear();
  for (const auto& [item, quantity] : items) s.addItem(location, item, quantity);
}

struct Placed {
  GameState& state;
  std::int64_t now;
  json ids = json::object();

  // The order's date is `now` minus `age` in seconds, so age 3600 dates it an hour back. The id
  // comes from `placeOrder`; a null name places the order without recording it.
  std::int64_t add(const char* name, OrderType type, const char* location, const char* asset, std::int64_t quantity,
                   std::int64_t price, bool mine, std::int64_t age) {
    MarketOrder o;
    o.type = type;
    o.location = location;
    o.assetCode = asset;
    o.quantity = quantity;
    o.price = price;
    o.mine = mine;
    o.date = now - age;
    const std::int64_t id = marketsim::placeOrder(state, std::move(o), now).id;
    if (name) ids[name] = id;
    return id;
  }

  // Places a shop order on the lake market: gold offers trade "gold-draft", stock offers the
  // market's stock code. The stock reserve shrinks by `quantity` for a stock offer and by `stocks`
  // for a ticket offer. For example, "ticketsWithStocks" (2 tickets, 3 stocks) takes 3 from the
  // reserve.
  std::int64_t offer(const char* name, Offer offer, std::int64_t quantity, std::int64_t price, std::int64_t stocks,
                     std::int64_t age) {
    MarketOrder o;
    o.type = OrderType::TokenSell;
    o.offer = offer;
    o.location = kLakeHome;
    o.assetCode = offer == Offer::Gold ? "gold-draft" : marketsim::kStockCode;
    o.quantity = quantity;
    o.price = price;
    o.stockQuantity = stocks;
    o.shopItem = true;
    o.date = now - age;
    state.market.stockReserve -= offer == Offer::Stock ? quantity : stocks;
    const std::int64_t id = marketsim::placeOrder(state, std::move(o), now).id;
    if (name) ids[name] = id;
    return id;
  }

  // Keeps one mark per location and code: an existing mark is overwritten, otherwise one is
  // appended.
  void mark(const char* location, const char* code, std::int64_t age, std::int64_t lotteryCount) {
    for (auto& m : state.market.marks) {
      if (m.location == location && m.code == code) {
        m.since = now - age;
        m.lotteryCount = lotteryCount;
        return;
      }
    }
    state.market.marks.push_back({location, code, now - age, lotteryCount});
  }
};

void stores(GameState& s) {
  s.home = "AL";
  s.ecoSystem = EcoSystem::Sea;
  store(s, kLakeHome, 50, {{"salmon", 20}, {"trout", 4}});
  store(s, "AL", 120, {{"salmon", 12}, {"tuna", 6}, {"cannon-mk2", 1}, {"cod", 4}, {"lucky-token", 2}});
  store(s, "CU", 60, {{"cod", 40}});
  store(s, "FE", 60, {{"perch", 10}});
  store(s, "TI", 60, {});
}

void orders(Placed& p) {
  // Orders, marks and tickets are cleared first, so reloading the scenario never stacks a second
  // book on the first.
  p.state.orders.clear();
  p.state.market.marks.clear();
  p.state.market.tickets.clear();
  p.add("ownListing", OrderType::TokenSell, "AL", "salmon", 5, 12000, true, 3600);
  p.add("foreignListing", OrderType::TokenSell, "AL", "salmon", 3, 9000, false, 3600);
  // Unnamed, with the same price as "foreignListing" but a later date, so two listings tie on
  // price and differ in age.
  p.add(nullptr, OrderType::TokenSell, "AL", "salmon", 2, 9000, false, 600);
  p.add("ownBid", OrderType::TokenBuy, "AL", "salmon", 4, 8000, true, 1200);
  p.add("foreignBid", OrderType::TokenBuy, "AL", "salmon", 2, 6000, false, 1200);
  p.add("faucet", OrderType::Faucet, "AL", "salmon", 10, 5000, false, 7200);
  p.add("cheapFaucet", OrderType::Faucet, "AL", "salmon", 10, 300, false, 7200);
  p.add("tunaFaucet", OrderType::Faucet, "AL", "tuna", 2, 30000, false, 300);
  p.add(nullptr, OrderType::Faucet, "AL", "tuna", 1, 25000, false, 300);
  p.add(nullptr, OrderType::Faucet, "AL", "tuna", 1, 20000, false, 100);
  p.add("cannonListing", OrderType::TokenSell, "AL", "cannon-mk2", 1, 150000, false, 40 * kDay);
  p.add("fullCancel", OrderType::TokenSell, "CU", "cod", 10, 30000, true, 900);
  p.add("fullListing", OrderType::TokenSell, "CU", "cod", 2, 6000, false, 900);
  p.add("withdrawable", OrderType::TokenSell, "FE", "perch", 4, 2200, false, 60);
  p.add("bigFaucet", OrderType::Faucet, "FE", "perch", 20, 9000, false, 60);
  p.add("lakeListing", OrderType::TokenSell, kLakeHome, "trout", 2, 4400, false, 60);
  p.add(nullptr, OrderType::Faucet, kLakeHome, "salmon", 10, 5000, false, 60);
  p.mark("AL", "salmon", kDay, 0);
  p.mark("AL", "tuna", kDay, 1);
  p.mark("AL", "cannon-mk2", 40 * kDay, 0);
  p.mark("AL", "cod", 2 * kDay, 0);
}

void offers(Placed& p) {
  MarketBook& book = p.state.market;
  // With traders and new offers stopped, nothing changes the book until the market command runs
  // steps or switches them on.
  book.traders = false;
  book.offers = false;
  book.openDraw = Offer::Gold;
  book.nextDraw = Offer::Silver;
  book.drawChangeAt = p.now + marketsim::kDrawOpenSeconds;
  // At 100 percent every held ticket wins when the gold draw closes.
  book.drawWinPercent = 100;
  p.offer("ticketsWithStocks", Offer::Gold, 2, 20000, 3, 600);
  p.offer(nullptr, Offer::Gold, 1, 10000, 5, 300);
  p.offer("ticketsPlain", Offer::Gold, 3, 30000, 0, 300);
  p.offer(nullptr, Offer::Gold, 5, 52000, 0, 60);
  book.tickets.push_back({Offer::Gold, 0, 2});
  book.stockOpen = true;
  p.offer("stock", Offer::Stock, 20, 100000, 20, 3600);
  p.offer(nullptr, Offer::Stock, 50, 240000, 50, 60);
}

}  // namespace

json loadMarketBranches(Context& c) {
  Session& session = c.requireSession();
  // The market is advanced to now before anything is replaced, and the pending market is dropped
  // before the new book is laid out.
  marketsim::advance(session, c.rng, c.now());
  session.pendingMarket.reset();
  Placed placed{session.state, c.now()};
  stores(session.state);
  orders(placed);
  offers(placed);
  ++session.shopRevision;
  session.state.worldDirty = true;
  // Runs last, after the market state and shop revision are in place.
  seedShopAndWalletBranches(c);
  return {{"ok", true}, {"orders", placed.ids}};
}

json marketCommand(Context& c, const json& command) {
  Session& session = c.requireSession();
  MarketBook& book = session.state.market;
  const std::int64_t now = c.now();
  // Each key is optional; an absent key leaves its setting as it was.
  if (command.contains("traders")) book.traders = command.at("traders").get<bool>();
  if (command.contains("offers")) book.offers = command.at("offers").get<bool>();
  if (command.contains("winPercent")) book.drawWinPercent = command.at("winPercent").get<std::int64_t>();
  if (command.contains("withdraw")) {
    const std::int64_t id = command.at("withdraw").get<std::int64_t>();
    const MarketOrder* o = marketsim::findOrder(session.state, id);
    // The error returns leave without `c.commit()`, so no change made earlier in this call is
    // committed.
    if (!o) return {{"ok", false}, {"error", "no order " + std::to_string(id)}};
    // The player's own order is taken through the trader path with the session's rng; a foreign
    // one just goes back to the book.
    if (o->mine) {
      if (!marketsim::takePlayersOrder(session, c.rng, id, now)) return {{"ok", false}, {"error", "not taken"}};
    } else {
      marketsim::withdrawToBook(session.state, id);
    }
  }
  if (command.value("closeDraw", false)) marketsim::closeDraw(session, c.rng, now);
  if (command.value("openDraw", false)) marketsim::openDraw(session, c.rng, now);
  if (command.value("closeStocks", false)) marketsim::closeStocks(session);
  if (command.contains("empty")) {
    // The offer stays open without an order: its table has no rows.
    const std::string text = command.at("empty").get<std::string>();
    const std::optional<Offer> known = offerFromString(text);
    if (!known) return {{"ok", false}, {"error", "Unknown offer: " + text}};
    const Offer offer = *known;
    // Ids are gathered before any withdrawal, so `orders` is not changed while it is being
    // iterated.
    std::vector<std::int64_t> ids;
    for (const auto& o : session.state.orders) {
      if (o.offer == offer) ids.push_back(o.id);
    }
    for (std::int64_t id : ids) marketsim::withdrawToBook(session.state, id);
    // Stock reopens the stock offer; gold or silver becomes the open draw; any other parsed offer
    // is only emptied.
    if (offer == Offer::Stock) book.stockOpen = true;
    if (offer == Offer::Gold || offer == Offer::Silver) book.openDraw = offer;
    ++session.shopRevision;
  }
  // The limit is read on every pass with a default of 0; all steps run at the same `now`.
  for (std::int64_t i = 0; i < command.value("steps", std::int64_t{0}); ++i) marketsim::runStep(session, c.rng, now);
  c.commit();
  return {{"ok", true}};
}

}  // namespace bcr::testing
