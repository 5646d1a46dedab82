// The market through the exports: its views at every location, the two-step
// submits with every refusal, escrow at the confirmation and delivery a few
// seconds later, the traders taking the player's orders, draws and stocks.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "market_totals.h"
#include "support/record_kinds.h"
#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

// Shape that a taking submit's Content must have when checked with record_kinds::matches. Each key
// names a field and its value names the kind expected, "text" or "int". The taking test parses
// Content and checks it against this, then reads askingPrice and totalCostOfListing from it.
constexpr const char* kTokenSaleAcceptTx = R"({
  "assetCode": "text", "tokenId": "text", "tokenTicker": "text", "tokenName": "text", "quantity": "int",
  "askingPrice": "int", "networkFee": "int", "sellingAddress": "text", "totalCostOfListing": "int"})";

// Fixture built on the "market-branches" scenario with a frozen clock and a logged-in player. Its
// helpers wrap the exported calls and the control channel, so each test reads as submit, confirm,
// advance the clock, then loop.
class MarketRules : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    freezeClock(7);
    login();
    // Loading answers with the ids of the scenario's named orders. They are kept in m_ids so tests
    // can address "ownBid" or "foreignListing" without knowing their numbers.
    const json loaded = control({{"cmd", "scenario"}, {"name", "market-branches"}});
    ASSERT_TRUE(loaded.value("ok", false)) << loaded.dump();
    m_ids = loaded.at("orders");
    // One loop runs before any test body, so the per-test loop counts checked later, such as
    // exactly one listing event after one listing, are taken after it.
    loop();
  }

  // Turns a scenario order name into the decimal string the exports take. at() throws for a name
  // the load did not return.
  std::string id(const char* name) { return std::to_string(m_ids.at(name).get<std::int64_t>()); }
  // Every export answer is parsed as an envelope. A refusal's text sits in errorDescription, and
  // it is empty when the call was accepted, so tests compare with "" for success.
  std::string refusal(const std::string& answer) { return envelope(answer).at("errorDescription"); }
  // M54 acts on whatever submit is pending. Its answer is read as a refusal string: "" on success,
  // "Nothing to confirm." when nothing is pending, or the reason it failed.
  std::string confirm() { return refusal(call("M54")); }
  // Reads the balance from M11's answer, under the key exactly as that answer spells it.
  std::int64_t balance() { return json::parse(call("M11")).at("CurrentBallance"); }
  void advance(std::int64_t seconds) { control({{"cmd", "clock"}, {"advance", seconds}}); }
  // Quantity of one asset code in the inventory that M28 reports for a location. It is 0 when the
  // code is absent or there is no Items array, so a fully sold holding reads 0 rather than
  // throwing.
  std::int64_t held(const std::string& location, const std::string& code) {
    for (const auto& item : json::parse(call("M28", location)).value("Items", json::array())) {
      if (item.at("Code") == code) return item.at("Quantity");
    }
    return 0;
  }
  // Raw M44 order list for one asset at one location. Where there is nothing to list, M44 answers
  // the text "null", which parses to a null json.
  json orders(const std::string& location, const std::string& code) { return json::parse(call("M44", location, code)); }
  // True while the order id is still among the state's orders. Ids are compared as decimal
  // strings, the form the exports take.
  bool isOpen(const std::string& orderId) {
    const json now = state();
    for (const auto& o : now.at("orders")) {
      if (std::to_string(o.at("id").get<std::int64_t>()) == orderId) return true;
    }
    return false;
  }
  // Element 0 of M11's Transactions is the latest movement, for example "MARKET-FEE" right after a
  // listing is confirmed.
  json newestTransaction() { return json::parse(call("M11")).at("Transactions").at(0); }

  // Object mapping scenario order names to their numeric ids, filled once in SetUp.
  json m_ids;
};

// Each location's M43 view must match the market-view record kind. The empty location answers as
// AL, and unknown codes are echoed back with no items instead of being refused.
TEST_F(MarketRules, EveryMarketLocationAnswersAView) {
  struct Case {
    const char* location;
    const char* code;
    std::size_t assets;
  };
  // Expected asset count per location. "" reports code AL with AL's four assets, while TI, X and
  // NOWHERE each give an empty list.
  const Case cases[] = {{"", "AL", 4},   {"AL", "AL", 4}, {"SAT-LAKE", "SAT-LAKE", 2}, {"CU", "CU", 1}, {"FE", "FE", 1},
                        {"TI", "TI", 0}, {"X", "X", 0},   {"NOWHERE", "NOWHERE", 0}};
  for (const Case& c : cases) {
    const json view = json::parse(call("M43", c.location));
    EXPECT_TRUE(record_kinds::matches(view, record_kinds::kMarketView)) << c.location;
    EXPECT_EQ(view.at("locationCode"), c.code);
    EXPECT_EQ(view.at("items").size(), c.assets) << c.location;
  }
  std::map<std::string, json> byCode;
  std::set<std::int64_t> tiers;
  const json al = json::parse(call("M43", "AL"));
  for (const auto& item : al.at("items")) {
    byCode[item.at("assetCode")] = item;
    tiers.insert(item.at("assetTier").get<std::int64_t>());
  }
  // AL's assets sit in tiers 1, 3 and 4 with none in tier 2, so the view copes with a missing
  // tier.
  EXPECT_EQ(tiers, (std::set<std::int64_t>{1, 3, 4})) << "tier 2 is a gap";
  // Collects five fields of one item in a fixed order: faucets, sell orders, buy orders, draws,
  // then the new flag. Each asset can then be checked with a single vector comparison.
  const auto counts = [&](const char* code) {
    const json& i = byCode.at(code);
    return std::vector<json>{i.at("faucetCount"), i.at("tokenSellCount"), i.at("tokenBuyCount"), i.at("lotteryCount"),
                             i.at("isNew")};
  };
  EXPECT_EQ(counts("salmon"), (std::vector<json>{2, 3, 2, 0, true}));
  EXPECT_EQ(counts("tuna"), (std::vector<json>{3, 0, 0, 1, true}));
  EXPECT_EQ(counts("cannon-mk2"), (std::vector<json>{0, 1, 0, 0, false}));
  EXPECT_EQ(counts("cod"), (std::vector<json>{0, 0, 0, 0, true}));
  // Checks the raw text because parsing would hide the form of the number. A whole volume is still
  // written with ".0", so 2.0 appears next to 2.5.
  const std::string text = call("M43", "AL");
  EXPECT_NE(text.find("\"volume\":2.5"), std::string::npos);
  EXPECT_NE(text.find("\"volume\":2.0"), std::string::npos);
  // M44 answers "null" both for an asset absent at a market and for a location whose view has no
  // items.
  EXPECT_EQ(call("M44", "AL", "cod"), "null");
  EXPECT_EQ(call("M44", "TI", "salmon"), "null");
  EXPECT_EQ(call("M44", "X", "salmon"), "null");
}

// The overview lays its tiles out in the view's order: it must not depend on
// which orders came and went, or a tile moves between two visits.
TEST_F(MarketRules, AViewListsItsAssetsByTierThenLabelWhateverTheOrdersCameAndWent) {
  // True when a location's items rise strictly by tier, then label, then code. adjacent_find
  // rejects a repeated triple, so a duplicated asset fails even though the list would still count
  // as sorted.
  const auto rankedInOrder = [&](const char* location) {
    std::vector<std::tuple<std::int64_t, std::string, std::string>> ranks;
    const json view = json::parse(call("M43", location));
    for (const auto& item : view.at("items")) {
      ranks.emplace_back(item.at("assetTier").get<std::int64_t>(), item.at("assetLabel").get<std::string>(),
                         item.at("assetCode").get<std::string>());
    }
    return std::is_sorted(ranks.begin(), ranks.end()) && std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end();
  };
  // Guards that the scenario loaded as expected before ordering is judged.
  ASSERT_EQ(json::parse(call("M43", "AL")).at("items").size(), 4u);
  const char* const markets[] = {"SAT-LAKE", "AL", "CU", "FE", "TI"};
  for (const char* m : markets) EXPECT_TRUE(rankedInOrder(m)) << m << " as set";
  // Withdrawing an order and then running the traders changes which orders exist. The view's
  // ordering is rechecked after each of 12 rounds of five steps.
  control({{"cmd", "market"}, {"withdraw", m_ids.at("cannonListing")}});
  control({{"cmd", "market"}, {"traders", true}});
  for (int round = 0; round < 12; ++round) {
    control({{"cmd", "market"}, {"steps", 5}});
    for (const char* m : markets) EXPECT_TRUE(rankedInOrder(m)) << m << " after round " << round;
  }
}

TEST_F(MarketRules, OrdersListEveryTypeInPlacingOrder) {
  const json list = orders("AL", "salmon");
  ASSERT_TRUE(record_kinds::matches(list, record_kinds::kMarketItemsList));
  // Seven entries, matching AL's view for salmon: 2 faucets, 3 sell orders and 2 buy orders.
  ASSERT_EQ(list.size(), 7u);
  std::vector<std::int64_t> ids;
  std::set<std::string> ownTypes;
  std::set<std::string> foreignTypes;
  for (const auto& o : list) {
    ids.push_back(o.at("ID"));
    (o.at("canCancel").get<bool>() ? ownTypes : foreignTypes).insert(o.at("type").get<std::string>());
    EXPECT_EQ(o.at("txHash").get<std::string>().size(), 64u);
    EXPECT_EQ(o.at("isShopItem"), false);
  }
  // Ascending IDs show the list comes in placing order.
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  EXPECT_EQ(ownTypes, (std::set<std::string>{"TOKEN-SELL", "TOKEN-BUY"}));
  EXPECT_EQ(foreignTypes, (std::set<std::string>{"TOKEN-SELL", "TOKEN-BUY", "FAUCET"}));
  // Neighbours with equal price and equal date show the list is not ranked by price or time. Only
  // ID order separates them.
  EXPECT_EQ(list[1].at("price"), list[2].at("price"));
  EXPECT_EQ(list[0].at("txDate"), list[1].at("txDate"));
}

// One submit that must be refused: the export to call, its arguments, and the exact refusal text
// expected.
struct RefusalCase {
  const char* symbol;
  std::vector<std::string> args;  // "@name" stands for the scenario's order of that name
  // Expected text. Any "@name" in it is replaced by the same id given as the argument, so messages
  // that name an order still match.
  std::string expected;
};

TEST_F(MarketRules, EverySubmitRefusalChangesNothingAndLeavesNothingPending) {
  // The funds refusal quotes the balance, so it is read before any submit runs.
  const std::string have = std::to_string(balance());
  // Cases cover unparsable numbers (letters, negatives, decimals, exponent form, values past 64
  // bits), prices under the 2200 floor, unknown places and assets, short holdings, assets that
  // cannot be traded, wrong owner or wrong order kind, no room at the destination, and a faucet
  // paying less than the fee. For example, a 999999999999999999 bid needs that price plus the 500
  // fee: 1000000000000000499.
  const std::vector<RefusalCase> cases = {
      {"M48", {"AL", "salmon", "x", "2200"}, "Invalid quantity."},
      {"M48", {"AL", "salmon", "-1", "2200"}, "Invalid quantity."},
      {"M48", {"AL", "salmon", "99999999999999999999", "2200"}, "Invalid quantity."},
      {"M48", {"AL", "salmon", "1", "2.5"}, "Invalid price."},
      {"M48", {"AL", "salmon", "1", "99999999999999999999"}, "Invalid price."},
      {"M48", {"AL", "salmon", "0", "2200"}, "Invalid quantity."},
      {"M48", {"AL", "salmon", "1", "2199"}, "The price must be at least 2200 satoshi."},
      {"M48", {"V1", "salmon", "1", "2200"}, "There is no market at V1."},
      {"M48", {"TI", "salmon", "1", "2200"}, "salmon is not at Tijuana."},
      {"M48", {"AL", "salmon", "13", "2200"}, "You hold only 12 Salmon at Alderon."},
      {"M48", {"AL", "lucky-token", "1", "2200"}, "Lucky token cannot be listed."},
      {"M50", {"AL", "salmon", "", "2200"}, "Invalid quantity."},
      {"M50", {"AL", "salmon", "1", "100"}, "The price must be at least 2200 satoshi."},
      {"M50", {"ZZ", "salmon", "1", "2200"}, "There is no market at ZZ."},
      {"M50", {"AL", "nothing", "1", "2200"}, "Unknown asset nothing."},
      {"M50", {"AL", "golden-carp", "1", "2200"}, "Golden carp cannot be asked for."},
      {"M50",
       {"AL", "salmon", "1", "999999999999999999"},
       "Insufficient funds: need 1000000000000000499 Sat, have " + have + " Sat."},
      {"M49", {"abc"}, "Invalid id."},
      {"M49", {"999"}, "Order 999 not found."},
      {"M49", {"@ownBid"}, "Order @ownBid is not a listing."},
      {"M49", {"@foreignListing"}, "You can only cancel your own orders."},
      {"M49", {"@stock"}, "Order @stock is not a listing."},
      {"M51", {"-3"}, "Invalid id."},
      {"M51", {"@ownListing"}, "Order @ownListing is not an offer."},
      {"M51", {"@faucet"}, "You can only cancel your own orders."},
      {"M51", {"@foreignBid"}, "You can only cancel your own orders."},
      {"M52", {""}, "Invalid id."},
      {"M52", {"999"}, "Order 999 not found."},
      {"M52", {"@foreignBid"}, "Order @foreignBid is not a listing."},
      {"M52", {"@ownListing"}, "You cannot take your own order."},
      {"M52", {"@fullListing"}, "Not enough space at Cudworth."},
      {"M53", {"1e3"}, "Invalid id."},
      {"M53", {"@foreignListing"}, "Order @foreignListing is not an offer."},
      {"M53", {"@ticketsPlain"}, "Order @ticketsPlain is not an offer."},
      {"M53", {"@ownBid"}, "You cannot take your own order."},
      {"M53", {"@bigFaucet"}, "You hold only 10 Perch at Fengxiang."},
      {"M53",
       {"@cheapFaucet"},
       "This offer pays only 300 satoshi, less than the 500-satoshi network fee, so selling into it would cost you "
       "coins."},
  };
  // Snapshot of the whole state. It must compare equal after every case, so no refusal moved
  // coins, units or orders.
  const json before = state();
  for (const RefusalCase& c : cases) {
    std::vector<std::string> args;
    std::string expected = c.expected;
    for (const std::string& a : c.args) {
      // An "@name" argument becomes the scenario id. Its first occurrence in the expected text
      // gets the same number, so "Order @ownBid is not a listing." names the real order.
      if (a.starts_with("@")) {
        args.push_back(id(a.c_str() + 1));
        if (const auto at = expected.find(a); at != std::string::npos) expected.replace(at, a.size(), args.back());
      } else {
        args.push_back(a);
      }
    }
    std::string answer;
    // Listings and bids take four arguments, cancels and takes take one. Every case supplies
    // exactly one or four.
    if (args.size() == 4) {
      answer = call(c.symbol, args[0], args[1], args[2], args[3]);
    } else {
      answer = call(c.symbol, args[0]);
    }
    const json parsed = envelope(answer);
    EXPECT_EQ(parsed.at("errorDescription"), expected) << c.symbol;
    EXPECT_EQ(parsed.at("Content"), "") << c.symbol;
    // Confirming straight after each refusal must find nothing pending, so a refused submit leaves
    // nothing a later M54 could carry out.
    EXPECT_EQ(confirm(), "Nothing to confirm.") << c.symbol << ": a refused submit clears what was pending";
  }
  EXPECT_EQ(state(), before);
}

TEST_F(MarketRules, FundsAreCheckedAtSubmitAndAgainAtConfirm) {
  control({{"cmd", "set"}, {"pointer", "/balanceSat"}, {"value", 100}});
  // Taking the 9000 listing costs 9000 plus the 500 fee, 9500, which the 100 held cannot cover.
  EXPECT_EQ(refusal(call("M52", id("foreignListing"))), "Insufficient funds: need 9500 Sat, have 100 Sat.");
  // Selling into the faucet is accepted with only 100 held, because its payout covers the fee.
  EXPECT_EQ(refusal(call("M53", id("faucet"))), "") << "a sale that covers its fee needs no coins";
  // A listing's up-front cost is just the 500 fee.
  EXPECT_EQ(refusal(call("M48", "AL", "salmon", "1", "2200")), "Insufficient funds: need 500 Sat, have 100 Sat.");
  control({{"cmd", "set"}, {"pointer", "/balanceSat"}, {"value", 10000}});
  EXPECT_EQ(refusal(call("M52", id("foreignListing"))), "");
  // The balance drops below 9500 between submit and confirm. The confirm must recheck the funds
  // and refuse without changing anything.
  control({{"cmd", "set"}, {"pointer", "/balanceSat"}, {"value", 9000}});
  const json before = state();
  EXPECT_EQ(confirm(), "Insufficient funds: need 9500 Sat, have 9000 Sat.");
  EXPECT_EQ(state(), before);
  // The failed confirm still used up the pending submit.
  EXPECT_EQ(confirm(), "Nothing to confirm.") << "the confirmation consumed it";
}

TEST_F(MarketRules, AConfirmationExpiresOrFindsItsOrderGoneOrItsReturnWithoutRoom) {
  EXPECT_EQ(refusal(call("M48", "AL", "salmon", "1", "2200")), "");
  // After 601 seconds the pending listing has expired, and the 12 salmon stay where they were.
  advance(601);
  EXPECT_EQ(confirm(), "The confirmation has expired. Please try again.");
  EXPECT_EQ(held("AL", "salmon"), 12);

  EXPECT_EQ(refusal(call("M52", id("withdrawable"))), "");
  // The order is withdrawn between submit and confirm, so the confirm finds it gone.
  ASSERT_TRUE(control({{"cmd", "market"}, {"withdraw", m_ids.at("withdrawable")}}).value("ok", false));
  EXPECT_EQ(confirm(), "Order " + id("withdrawable") + " is no longer available.");

  // Same check for a pending cancel of the player's own bid.
  EXPECT_EQ(refusal(call("M51", id("ownBid"))), "");
  ASSERT_TRUE(control({{"cmd", "market"}, {"withdraw", m_ids.at("ownBid")}}).value("ok", false)) << "a trader fills it";
  EXPECT_EQ(confirm(), "Order " + id("ownBid") + " is no longer available.");

  // Cancelling fullCancel would return units to Cudworth, which has no room. The confirm refuses,
  // the state stays equal and the order stays open.
  EXPECT_EQ(refusal(call("M49", id("fullCancel"))), "");
  const json before = state();
  EXPECT_EQ(confirm(), "Not enough space at Cudworth.");
  EXPECT_EQ(state(), before);
  EXPECT_TRUE(isOpen(id("fullCancel")));
}

TEST_F(MarketRules, AListingEscrowsItsUnitsAndItsCancelBringsThemBackOnce) {
  const std::int64_t start = balance();
  // A listing's submit returns no Content, unlike a take's, which returns the pending transaction.
  ASSERT_EQ(envelope(call("M48", "AL", "salmon", "5", "3000")).at("Content"), "");
  const json confirmed = envelope(call("M54"));
  ASSERT_EQ(confirmed.at("errorDescription"), "");
  // A successful confirmation returns a 64-character hash in Content.
  EXPECT_EQ(confirmed.at("Content").get<std::string>().size(), 64u);
  // The 5 units leave the 12 held at once, leaving 7. Only the 500 fee is paid.
  EXPECT_EQ(held("AL", "salmon"), 7);
  EXPECT_EQ(balance(), start - 500);
  EXPECT_EQ(newestTransaction().at("TxType"), "MARKET-FEE");
  // A single loop reports the listing, the inventory change, the fee payment and the first-listing
  // achievement.
  const json events = loop();
  EXPECT_EQ(events.at("listingEvents"), 1);
  EXPECT_EQ(events.at("newInventoryEvents"), 1);
  EXPECT_EQ(events.at("newPaymentEvents"), 1);
  EXPECT_EQ(events.at("newAchievementEvents"), json::array({"first-listing"}));
  const json list = orders("AL", "salmon");
  // The new listing is last in the list because lists come in placing order.
  const json mine = list.back();
  EXPECT_EQ(mine.at("canCancel"), true);
  EXPECT_EQ(mine.at("price"), 3000);
  EXPECT_EQ(mine.at("tokenQuantity"), 5);

  const std::string orderId = std::to_string(mine.at("ID").get<std::int64_t>());
  ASSERT_EQ(refusal(call("M49", orderId)), "");
  ASSERT_EQ(confirm(), "");
  // The cancel closes the order at once, but the units are not back yet.
  EXPECT_FALSE(isOpen(orderId));
  EXPECT_EQ(loop().at("deliveryFromMarket"), json::array()) << "not settled yet";
  // Past the delivery delay, the 5 units come back as one LISTING-CANCEL delivery and the holding
  // returns to 12.
  advance(16);
  const json settled = loop();
  ASSERT_TRUE(record_kinds::matches(settled, record_kinds::kLoopContent));
  ASSERT_EQ(settled.at("deliveryFromMarket").size(), 1u);
  EXPECT_EQ(settled.at("deliveryFromMarket")[0].at("eventName"), "LISTING-CANCEL");
  EXPECT_EQ(settled.at("deliveryFromMarket")[0].at("quantity"), 5);
  EXPECT_EQ(settled.at("listingEvents"), 1);
  EXPECT_EQ(settled.at("newInventoryEvents"), 1);
  EXPECT_EQ(held("AL", "salmon"), 12);
  // A later loop announces nothing again.
  advance(30);
  EXPECT_EQ(loop().at("deliveryFromMarket"), json::array()) << "announced once";
}

TEST_F(MarketRules, ABidReservesItsCoinsAndItsCancelRefundsThem) {
  const std::int64_t start = balance();
  ASSERT_EQ(refusal(call("M50", "SAT-LAKE", "perch", "2", "4000")), "");
  ASSERT_EQ(confirm(), "");
  // A bid for 2 at 4000 reserves 4000 plus the 500 fee, 4500, so the price counts once, not per
  // unit.
  EXPECT_EQ(balance(), start - 4500);
  EXPECT_EQ(newestTransaction().at("TxType"), "MARKET-BUY");
  const json events = loop();
  EXPECT_EQ(events.at("tokenBuyEvents"), 1);
  EXPECT_EQ(events.at("newPaymentEvents"), 1);
  const json bid = orders("SAT-LAKE", "perch").at(0);
  EXPECT_EQ(bid.at("type"), "TOKEN-BUY");
  EXPECT_EQ(bid.at("canCancel"), true);
  ASSERT_EQ(refusal(call("M51", std::to_string(bid.at("ID").get<std::int64_t>()))), "");
  ASSERT_EQ(confirm(), "");
  advance(16);
  const json settled = loop();
  ASSERT_EQ(settled.at("deliveryFromMarket").size(), 1u);
  EXPECT_EQ(settled.at("deliveryFromMarket")[0].at("eventName"), "BIDDING-CANCEL");
  EXPECT_EQ(settled.at("tokenBuyEvents"), 1);
  EXPECT_EQ(settled.at("newPaymentEvents"), 1);
  // The cancel refunds only the 4000. The 500 fee is kept, leaving start minus 500.
  EXPECT_EQ(balance(), start - 500) << "the fee stays with the market";
  EXPECT_EQ(newestTransaction().at("TxType"), "RECEIVE") << "a refund comes in";
  EXPECT_EQ(newestTransaction().at("Value"), 4000);
}

TEST_F(MarketRules, TakingAListingPaysAtOnceAndDeliversTheUnitsLater) {
  const std::int64_t start = balance();
  // A take's Content is the pending transaction as JSON text. It is parsed here and checked
  // against the shape above.
  const json tx = json::parse(envelope(call("M52", id("foreignListing"))).at("Content").get<std::string>());
  EXPECT_TRUE(record_kinds::matches(tx, kTokenSaleAcceptTx));
  EXPECT_EQ(tx.at("askingPrice"), 9000);
  // 9000 asking price plus the 500 fee.
  EXPECT_EQ(tx.at("totalCostOfListing"), 9500);
  EXPECT_EQ(tx.at("tokenId").get<std::string>().size(), 64u);
  // rfind with position 0 only matches at the start, so this checks the address begins with
  // "bchtest:".
  EXPECT_EQ(tx.at("sellingAddress").get<std::string>().rfind("bchtest:", 0), 0u);
  ASSERT_EQ(confirm(), "");
  EXPECT_EQ(balance(), start - 9500);
  // Coins leave at confirm, but the units arrive only after the delay. Salmon goes from 12 to 15,
  // so the listing held 3.
  EXPECT_EQ(held("AL", "salmon"), 12) << "not delivered yet";
  const json paid = loop();
  EXPECT_EQ(paid.at("newPaymentEvents"), 1);
  EXPECT_EQ(paid.at("newAchievementEvents"), json::array({"first-trade"}));
  advance(16);
  const json settled = loop();
  ASSERT_EQ(settled.at("deliveryFromMarket").size(), 1u);
  EXPECT_EQ(settled.at("deliveryFromMarket")[0].at("eventName"), "BOUGHT-LISTING");
  EXPECT_EQ(settled.at("deliveryFromMarket")[0].at("deliveryDestination"), "AL");
  EXPECT_EQ(settled.at("tokenBuyEvents"), 1);
  EXPECT_EQ(settled.at("newInventoryEvents"), 1);
  EXPECT_EQ(held("AL", "salmon"), 15);
}

TEST_F(MarketRules, SellingIntoABidOrAFaucetCreditsThePriceLessTheFee) {
  const std::int64_t start = balance();
  const json tx = json::parse(envelope(call("M53", id("foreignBid"))).at("Content").get<std::string>());
  // For a sale into a 6000 bid, the total cost is just the 500 fee. Two salmon leave at once (12
  // to 10), and 6000 minus 500, 5500, arrives at delivery.
  EXPECT_EQ(tx.at("askingPrice"), 6000);
  EXPECT_EQ(tx.at("totalCostOfListing"), 500);
  ASSERT_EQ(confirm(), "");
  EXPECT_EQ(held("AL", "salmon"), 10);
  EXPECT_EQ(loop().at("newInventoryEvents"), 1);
  advance(16);
  const json settled = loop();
  ASSERT_EQ(settled.at("deliveryFromMarket").size(), 1u);
  EXPECT_EQ(settled.at("deliveryFromMarket")[0].at("eventName"), "BOUGHT-BID");
  EXPECT_EQ(settled.at("newPaymentEvents"), 1);
  EXPECT_EQ(balance(), start + 5500);
  EXPECT_EQ(newestTransaction().at("TxType"), "RECEIVE") << "a sale's coins come in";

  // The faucet takes the remaining 10 salmon. Its 4500 arrives only after the delay.
  ASSERT_EQ(refusal(call("M53", id("faucet"))), "") << "10 salmon left";
  ASSERT_EQ(confirm(), "");
  EXPECT_EQ(held("AL", "salmon"), 0);
  EXPECT_EQ(balance(), start + 5500) << "the faucet pays later";
  advance(16);
  loop();
  EXPECT_EQ(balance(), start + 5500 + 4500);
}

// A faucet kept from an older game that pays less than the fee goes back to
// the book when the traders next step in, its coins with it.
TEST_F(MarketRules, AFaucetThatCannotPayItsFeeLeavesTheMarket) {
  // Totals of coins, stocks, units and fees, compared after the traders act.
  const market_totals::Totals before = market_totals::of(state());
  // A step with the traders away leaves cheapFaucet open. Only a step with the traders removes it,
  // and it leaves faucet in place.
  ASSERT_TRUE(control({{"cmd", "market"}, {"steps", 1}}).value("ok", false));
  ASSERT_TRUE(isOpen(id("cheapFaucet"))) << "the traders are away";
  ASSERT_TRUE(control({{"cmd", "market"}, {"traders", true}, {"steps", 1}}).value("ok", false));
  EXPECT_FALSE(isOpen(id("cheapFaucet")));
  EXPECT_TRUE(isOpen(id("faucet")));
  // Equal totals show the withdrawn faucet's coins went back.
  EXPECT_EQ(market_totals::of(state()), before) << "nothing made or lost";
}

TEST_F(MarketRules, TradersTakeThePlayersOrdersAndAnnounceItOnce) {
  const std::int64_t start = balance();
  // Withdrawing the player's own orders makes the traders fill them. After the delay the listing
  // closes with 12000 in total paid in across both, and the bid closes with salmon going from 12
  // to 16.
  ASSERT_TRUE(control({{"cmd", "market"}, {"withdraw", m_ids.at("ownListing")}}).value("ok", false));
  ASSERT_TRUE(control({{"cmd", "market"}, {"withdraw", m_ids.at("ownBid")}}).value("ok", false));
  advance(16);
  const json settled = loop();
  std::multiset<std::string> names;
  for (const auto& e : settled.at("deliveryFromMarket")) names.insert(e.at("eventName").get<std::string>());
  EXPECT_EQ(names, (std::multiset<std::string>{"LISTING-CLOSE", "BIDDING-CLOSE"}));
  EXPECT_EQ(settled.at("listingEvents"), 1);
  EXPECT_EQ(settled.at("tokenBuyEvents"), 1);
  EXPECT_EQ(balance(), start + 12000);
  EXPECT_EQ(held("AL", "salmon"), 16);
  // A second loop announces neither close again.
  EXPECT_EQ(loop().at("deliveryFromMarket"), json::array());
}

TEST_F(MarketRules, DrawsAreWonAndAnnouncedAndStocksDelivered) {
  const json gold = json::parse(call("M45"));
  ASSERT_TRUE(record_kinds::matches(gold, record_kinds::kShopMarketItems));
  // The gold draw lists 4 items with lotteryCount 4. There is no silver draw, and M10 answers
  // "null" before any stock is held.
  EXPECT_EQ(gold.at("items").size(), 4u);
  EXPECT_EQ(gold.at("lotteryCount"), 4);
  EXPECT_EQ(call("M46"), "");
  EXPECT_EQ(call("M10"), "null");
  // The newShopEvents value read now must grow once the tickets are bought.
  const std::int64_t revision = loop().at("newShopEvents");
  ASSERT_EQ(refusal(call("M52", id("ticketsWithStocks"))), "");
  ASSERT_EQ(confirm(), "");
  EXPECT_GT(loop().at("newShopEvents").get<std::int64_t>(), revision);
  // Stock deliveries are checked after 61 seconds, compared with 16 for units.
  advance(61);
  EXPECT_EQ(loop().at("stockEvents"), 1);
  const json tokens = json::parse(call("M10"));
  ASSERT_TRUE(record_kinds::matches(tokens, record_kinds::kTokenBalanceList));
  EXPECT_EQ(tokens.at(0).at("balance"), 3);

  const std::int64_t before = balance();
  // Closing the draw pays each of the four wins. The balance grows by exactly their sum.
  ASSERT_TRUE(control({{"cmd", "market"}, {"closeDraw", true}}).value("ok", false));
  const json drawn = loop();
  ASSERT_EQ(drawn.at("lotteryWins").size(), 4u) << "two held tickets and two bought, each winning";
  std::int64_t won = 0;
  for (const auto& w : drawn.at("lotteryWins")) {
    EXPECT_EQ(w.at("type"), "GOLD");
    won += w.at("amount").get<std::int64_t>();
  }
  EXPECT_EQ(balance(), before + won);
  EXPECT_EQ(newestTransaction().at("TxType"), "RECEIVE") << "a win comes in";
  // A closed draw answers "" rather than an empty view.
  EXPECT_EQ(call("M45"), "") << "closed";

  ASSERT_EQ(refusal(call("M52", id("stock"))), "");
  ASSERT_EQ(confirm(), "");
  advance(61);
  EXPECT_EQ(loop().at("stockEvents"), 1);
  // The balance goes from 3 to 23, so the stock order delivered 20.
  EXPECT_EQ(json::parse(call("M10")).at(0).at("balance"), 23);
  const json stocks = json::parse(call("M47"));
  EXPECT_EQ(stocks.at("items").size(), 1u);
  // Emptying STOCK leaves a view with no items and a count of 0. Closing it makes M47 answer "".
  ASSERT_TRUE(control({{"cmd", "market"}, {"empty", "STOCK"}}).value("ok", false));
  EXPECT_EQ(json::parse(call("M47")).at("items"), json::array());
  EXPECT_EQ(json::parse(call("M47")).at("lotteryCount"), 0);
  ASSERT_TRUE(control({{"cmd", "market"}, {"closeStocks", true}}).value("ok", false));
  EXPECT_EQ(call("M47"), "");
}

TEST_F(MarketRules, GoldAndSilverDrawsAlternate) {
  // Closes everything first so only the clock opens draws. After 6 minutes there is a silver draw
  // of 3 to 6 items, it is closed 30 minutes later, and after 6 more minutes gold is open again.
  control({{"cmd", "market"}, {"closeDraw", true}, {"offers", true}, {"closeStocks", true}});
  EXPECT_EQ(call("M45"), "");
  EXPECT_EQ(call("M46"), "");
  advance(6 * 60);
  const json silver = json::parse(call("M46"));
  ASSERT_TRUE(record_kinds::matches(silver, record_kinds::kShopMarketItems));
  EXPECT_GE(silver.at("items").size(), 3u);
  EXPECT_LE(silver.at("items").size(), 6u);
  EXPECT_EQ(silver.at("assetCode"), "silver-draft");
  EXPECT_EQ(call("M45"), "");
  advance(30 * 60);
  EXPECT_EQ(call("M46"), "");
  advance(6 * 60);
  EXPECT_TRUE(record_kinds::matches(json::parse(call("M45")), record_kinds::kShopMarketItems));
  EXPECT_EQ(call("M46"), "");
}

}  // namespace

namespace {

using FreshMarket = StandInTest;

TEST_F(FreshMarket, TradersFaucetsAndTheFirstDrawFollowTheClock) {
  // A new game without the scenario. After M15 every market is empty, and no draw exists until the
  // traders' first step.
  freezeClock(3);
  login();
  call("M15");
  const char* const markets[] = {"SAT-LAKE", "AL", "CU", "FE", "TI"};
  for (const char* m : markets) EXPECT_EQ(json::parse(call("M43", m)).at("items"), json::array()) << m;
  EXPECT_EQ(call("M45"), "") << "no draw before the first traders' step";
  // 120 seconds bring 1 or 2 faucets to each market. Every asset shown is new, none of the orders
  // is the player's, and a gold draw of 3 to 6 items opens.
  control({{"cmd", "clock"}, {"advance", 120}});
  for (const char* m : markets) {
    std::int64_t faucets = 0;
    const json view = json::parse(call("M43", m));
    for (const auto& item : view.at("items")) {
      faucets += item.at("faucetCount").get<std::int64_t>();
      EXPECT_EQ(item.at("isNew"), true);
      const json list = json::parse(call("M44", m, item.at("assetCode").get<std::string>()));
      for (const auto& o : list) EXPECT_EQ(o.at("canCancel"), false);
    }
    EXPECT_GE(faucets, 1) << m;
    EXPECT_LE(faucets, 2) << m;
  }
  const json gold = json::parse(call("M45"));
  EXPECT_GE(gold.at("items").size(), 3u);
  EXPECT_LE(gold.at("items").size(), 6u);
  EXPECT_EQ(call("M46"), "");
  control({{"cmd", "clock"}, {"advance", 3600}});
  // Reads the full state via dump to count every order after an hour of trading.
  const json state = control({{"cmd", "dump"}}).at("state");
  EXPECT_GT(state.at("orders").size(), 10u) << "the traders have been at work";
}

// The traders' market keeps one or two faucets at each market and places a
// new one whenever they are gone; however many it places, each pays more
// than the network fee its seller pays.
TEST_F(FreshMarket, EveryFaucetPaysMoreThanItsSellersFee) {
  freezeClock(11);
  login();
  call("M15");
  std::vector<std::int64_t> prices;
  // Forty single steps. Each step's faucets are recorded and then withdrawn, so the traders must
  // place new ones every step, giving at least 200 prices.
  for (int step = 0; step < 40; ++step) {
    ASSERT_TRUE(control({{"cmd", "market"}, {"steps", 1}}).value("ok", false));
    const json orders = state().at("orders");
    for (const json& o : orders) {
      if (o.at("type") != "FAUCET") continue;
      prices.push_back(o.at("price"));
      ASSERT_TRUE(control({{"cmd", "market"}, {"withdraw", o.at("id")}}).value("ok", false));
    }
  }
  ASSERT_GE(prices.size(), 200u);
  // 500 is the network fee quoted in the refusals, and every faucet price must be above it.
  for (const std::int64_t price : prices) EXPECT_GT(price, 500);
}

}  // namespace
