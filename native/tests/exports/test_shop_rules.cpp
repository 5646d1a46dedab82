// The shop through the exports: the catalogue, the one open order, checkout
// with its refusals, and buying with ore.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "support/record_kinds.h"
#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

constexpr std::int64_t kFee = 500;
constexpr std::int64_t kStartingBalance = 50'000'000;

class ShopRules : public StandInTest {
 public:
  void SetUp() override {
    StandInTest::SetUp();
    freezeClock(11);
    login();
  }

  json cart() {
    const json answer = envelope(call("M23"));
    EXPECT_EQ(answer.at("errorDescription"), "");
    return json::parse(answer.at("Content").get<std::string>());
  }
  json add(const std::string& code) { return envelope(call("M24", code, "1")); }
  std::string refusalOf(const json& answer) { return answer.at("errorDescription"); }
  json offer(const std::string& code) {
    const json shop = json::parse(call("M21"));
    for (const char* list : {"MonetaryItems", "OreItems"}) {
      for (const json& item : shop.at(list)) {
        if (item.at("Code") == code) return item;
      }
    }
    return json();
  }
  std::int64_t balance() { return json::parse(call("M11")).at("CurrentBallance"); }
  std::int64_t heldAtLake(const std::string& code) {
    for (const json& item : json::parse(call("M28", "SAT-LAKE")).value("Items", json::array())) {
      if (item.at("Code") == code) return item.at("Quantity");
    }
    return 0;
  }
  void set(const std::string& pointer, const json& value) {
    ASSERT_TRUE(control({{"cmd", "set"}, {"pointer", pointer}, {"value", value}}).value("ok", false));
  }
};

TEST_F(ShopRules, TheCatalogueListsCoinAndOreOffersWithDistinctCodes) {
  const json shop = json::parse(call("M21"));
  EXPECT_TRUE(record_kinds::matches(shop, record_kinds::kShopContent));
  std::set<std::string> coin;
  for (const json& item : shop.at("MonetaryItems")) {
    coin.insert(item.at("Code"));
    EXPECT_EQ(item.at("PriceTicker"), "BCH");
    EXPECT_EQ(item.at("Description").get<std::string>().find('#'), std::string::npos) << item.at("Code");
  }
  EXPECT_EQ(coin, (std::set<std::string>{"boat", "motor-boat", "vessel", "cannon-mk1", "cargo-plate-mk1",
                                         "armor-piercing-ammo", "anti-infantry-ammo", "bait", "box-small"}));
  for (const json& item : shop.at("OreItems")) EXPECT_EQ(coin.count(item.at("Code")), 0u) << item.at("Code");
  EXPECT_EQ(offer("vessel").at("Image"), "constructs/vessel.png");
  EXPECT_EQ(offer("vessel").at("CanBuy"), false) << "no home city at the lake";
  EXPECT_EQ(offer("armor-piercing-ammo").at("FilterType"), "AMMO");
  EXPECT_EQ(offer("bait").at("FilterType"), "RESOURCE");
  EXPECT_EQ(offer("hull-plate-mk1").at("PriceTicker"), "fe");
  EXPECT_EQ(offer("hull-plate-mk1").at("Price"), 40);
}

TEST_F(ShopRules, TheOpenOrderIsOneAndTheSameUntilCheckout) {
  const json first = cart();
  EXPECT_FALSE(first.contains("Items")) << "an empty order leaves its lines out";
  EXPECT_EQ(first.at("NetworkFee"), 0);
  EXPECT_EQ(first.at("AmountToPay"), 0);
  EXPECT_EQ(first.at("StatusName"), "OPEN");
  EXPECT_EQ(cart().at("id"), first.at("id"));
  const json added = json::parse(add("boat").at("Content").get<std::string>());
  EXPECT_EQ(added.at("id"), first.at("id"));
  ASSERT_EQ(added.at("Items").size(), 1u);
  EXPECT_EQ(added.at("Items")[0].at("code"), "boat");
  EXPECT_EQ(added.at("Items")[0].at("salesOrderId"), first.at("id"));
  EXPECT_EQ(added.at("Items")[0].at("shopCatalogId"), offer("boat").at("ShopID"));
  EXPECT_EQ(added.at("Total"), 2'000'000);
  EXPECT_EQ(added.at("NetworkFee"), kFee);
  EXPECT_EQ(added.at("AmountToPay"), 2'000'000 + kFee);
  EXPECT_EQ(cart(), added) << "asking again changes nothing";
  const json removed = json::parse(envelope(call("M25", "boat")).at("Content").get<std::string>());
  EXPECT_FALSE(removed.contains("Items"));
  EXPECT_EQ(removed.at("id"), first.at("id"));
}

TEST_F(ShopRules, CartRefusalsChangeNothing) {
  add("bait");
  set("/wallet/withdrawnOffers", json::array({"anti-infantry-ammo"}));
  const json before = state();
  struct Case {
    const char* symbol;
    std::string code;
    std::string quantity;
    std::string refusal;
  };
  const Case cases[] = {
      {"M24", "kraken", "1", "Unknown shop item kraken."},
      {"M24", "hull-plate-mk1", "1", "hull-plate-mk1 is sold for ore, not for coins."},
      {"M24", "anti-infantry-ammo", "1", "Anti-infantry ammo is not available."},
      {"M24", "vessel", "1", "Vessel is not available."},
      {"M24", "boat", "2", "Invalid quantity."},
      {"M24", "boat", "0", "Invalid quantity."},
      {"M24", "boat", "-1", "Invalid quantity."},
      {"M24", "bait", "1", "Bait is already in the cart."},
      {"M24", "'; DROP TABLE WALLET; --", "1", "Unknown shop item '; DROP TABLE WALLET; --."},
      {"M24", std::string(40, 'x'), "1", "Unknown shop item that."},
      {"M25", "boat", "", "boat is not in the cart."},
      {"M25", "", "", "that is not in the cart."},
  };
  for (const Case& c : cases) {
    const json answer = envelope(c.quantity.empty() ? call(c.symbol, c.code) : call(c.symbol, c.code, c.quantity));
    EXPECT_EQ(refusalOf(answer), c.refusal) << c.symbol << " " << c.code;
    EXPECT_EQ(answer.at("Content"), "");
  }
  EXPECT_EQ(state(), before);
}

TEST_F(ShopRules, CheckoutPaysExactlyAndDeliversHome) {
  add("boat");
  add("bait");
  const std::int64_t bait = heldAtLake("bait");
  const json paid = envelope(call("M26"));
  ASSERT_EQ(paid.at("errorDescription"), "");
  const std::string hash = paid.at("Content");
  EXPECT_EQ(hash.size(), 64u);
  const std::int64_t toPay = 2'000'000 + 10'000 + kFee;
  EXPECT_EQ(balance(), kStartingBalance - toPay);
  const json newest = json::parse(call("M11")).at("Transactions")[0];
  EXPECT_EQ(newest.at("TxType"), "SHOP");
  EXPECT_EQ(newest.at("Value"), toPay);
  EXPECT_EQ(newest.at("TxHash"), hash);
  EXPECT_EQ(heldAtLake("boat"), 1);
  EXPECT_EQ(heldAtLake("bait"), bait + 1);
  EXPECT_EQ(state().at("market").at("fees"), kFee);
  const json events = loop();
  EXPECT_EQ(events.at("newPaymentEvents"), 1);
  EXPECT_EQ(events.at("newInventoryEvents"), 1);
  EXPECT_EQ(events.at("newShopEvents"), 2) << "the shop revision rose";
  EXPECT_EQ(events.at("newAchievementEvents"), json::array({"rowing-boat"}));
  EXPECT_FALSE(cart().contains("Items")) << "a new, empty order follows";
}

TEST_F(ShopRules, AMotorBoatOpensTheSea) {
  EXPECT_EQ(call("M35", "motor-boat"), "FALSE");
  add("motor-boat");
  ASSERT_EQ(envelope(call("M26")).at("errorDescription"), "");
  EXPECT_EQ(call("M35", "motor-boat"), "TRUE");
  EXPECT_EQ(state().at("canGoToSea"), true);
  EXPECT_EQ(loop().at("newAchievementEvents"), json::array({"motor-boat"}));
}

// The motor boat takes the player to sea and is of no use there: the offer
// says so before the home-city choice, and after it the shop sells none and
// no meld makes one, while the vessel is on offer.
TEST_F(ShopRules, AtSeaTheMotorBoatIsNeitherSoldNorMelded) {
  EXPECT_EQ(offer("motor-boat").at("CanBuy"), true);
  EXPECT_NE(offer("motor-boat").at("Description").get<std::string>().find("Once you live at sea it is of no use"),
            std::string::npos);
  ASSERT_EQ(refusalOf(add("motor-boat")), "");
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "motor-boat"}}).value("ok", false));
  ASSERT_EQ(call("M55", "AL"), "OK");
  ASSERT_EQ(state().at("inventories")[1].at("code"), "AL");
  set("/inventories/1/items", json::array({{{"id", 900}, {"code", "boat"}, {"quantity", 1}},
                                           {{"id", 901}, {"code", "salmon"}, {"quantity", 10}}}));

  EXPECT_FALSE(cart().contains("Items")) << "the motor boat left the open order";
  EXPECT_EQ(offer("motor-boat").at("CanBuy"), false);
  EXPECT_EQ(offer("vessel").at("CanBuy"), true);
  const json before = state();
  EXPECT_EQ(refusalOf(add("motor-boat")), "Motor boat is sold only before you move to the sea: it is of no use there.");
  const std::string notMade = "Motor boat is made only before you move to the sea: it is of no use there.";
  EXPECT_EQ(refusalOf(envelope(call("M37", "motor-boat"))), notMade);
  EXPECT_EQ(refusalOf(envelope(call("M38", "motor-boat", "1"))), notMade);
  EXPECT_EQ(state(), before);
  const json options = json::parse(call("M30", "AL", "boat"));
  const json& melds = options.at("melds");
  const auto option =
      std::find_if(melds.begin(), melds.end(), [](const json& m) { return m.at("meldCode") == "motor-boat"; });
  ASSERT_NE(option, melds.end());
  EXPECT_EQ(option->at("isEnabled"), false);
  const json recipes = json::parse(call("M89"));
  const auto recipe = std::find_if(recipes.begin(), recipes.end(),
                                   [](const json& m) { return m.at("asset").at("code") == "motor-boat"; });
  ASSERT_NE(recipe, recipes.end());
  EXPECT_EQ(recipe->at("isMeldable"), false);
}

TEST_F(ShopRules, AVesselSailsFromTheHomeCity) {
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "at-sea"}}).value("ok", false));
  call("M57");
  const std::size_t boats = state().at("vehicles").size();
  ASSERT_EQ(refusalOf(add("vessel")), "");
  ASSERT_EQ(envelope(call("M26")).at("errorDescription"), "");
  const json vehicles = state().at("vehicles");
  ASSERT_EQ(vehicles.size(), boats + 1);
  EXPECT_EQ(vehicles.back().at("anchoredAt"), "AL");
  EXPECT_EQ(call("M57"), "TRUE") << "the world map shows the new boat";
}

TEST_F(ShopRules, RefusedCheckoutsLeaveTheOrderUnchanged) {
  struct Case {
    const char* name;
    std::function<void(ShopRules&)> arrange;
    std::string refusal;
  };
  const Case cases[] = {
      {"empty", [](ShopRules&) {}, "The cart is empty."},
      {"funds",
       [](ShopRules& t) {
         t.add("motor-boat");
         t.set("/balanceSat", 10'000'000);
       },
       "Insufficient funds: need 10000500 Sat, have 10000000 Sat."},
      {"withdrawn",
       [](ShopRules& t) {
         t.add("boat");
         t.set("/wallet/withdrawnOffers", json::array({"boat"}));
       },
       "Rowing boat is no longer available."},
      {"space",
       [](ShopRules& t) {
         t.add("boat");
         t.set("/inventories/0/capacity", 5);
       },
       "Not enough space at Sat Lake."},
  };
  for (const Case& c : cases) {
    SetUp();
    c.arrange(*this);
    const json before = state();
    const json answer = envelope(call("M26"));
    EXPECT_EQ(refusalOf(answer), c.refusal) << c.name;
    EXPECT_EQ(answer.at("Content"), "") << c.name;
    EXPECT_EQ(state(), before) << c.name;
  }
}

TEST_F(ShopRules, OrePurchasesDeductTheOreAndDeliverOneUnit) {
  set("/ores", json{{"fe", 100}, {"al", 10}, {"cu", 5}, {"ti", 0}});
  EXPECT_EQ(offer("hull-plate-mk1").at("CanBuy"), true);
  EXPECT_EQ(offer("engine-mk1").at("CanBuy"), true) << "short of ore, as of coins: the purchase says what is missing";
  EXPECT_EQ(call("M22", "hull-plate-mk1"), "OK");
  EXPECT_EQ(state().at("ores").at("fe"), 60);
  EXPECT_EQ(heldAtLake("hull-plate-mk1"), 1);
  EXPECT_EQ(loop().at("newInventoryEvents"), 1);
  EXPECT_EQ(balance(), kStartingBalance) << "ore, not coins";

  set("/wallet/withdrawnOffers", json::array({"rope"}));
  const json before = state();
  const std::pair<std::string, std::string> refusals[] = {
      {"kraken", "Unknown shop item kraken."}, {"boat", "boat is not sold for ore."},
      {"rope", "Rope is not available."},      {"engine-mk1", "Not enough aluminium ore: need 25, have 10."},
      {"", "Unknown shop item that."},
  };
  for (const auto& [code, refusal] : refusals) EXPECT_EQ(call("M22", code), refusal);
  set("/inventories/0/capacity", 4);
  EXPECT_EQ(call("M22", "hull-plate-mk1"), "Not enough space at Sat Lake.");
  set("/inventories/0/capacity", 50);
  EXPECT_EQ(state(), before);
}

TEST_F(ShopRules, TheBranchScenarioDatesAndWithdrawsOffers) {
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "shop-wallet-branches"}}).value("ok", false));
  const std::int64_t now = control({{"cmd", "clock"}}).at("now");
  EXPECT_EQ(offer("boat").at("EffectiveDate"), now - 6 * 86400 - 23 * 3600);
  EXPECT_EQ(offer("motor-boat").at("EffectiveDate"), now - 7 * 86400);
  EXPECT_EQ(offer("cannon-mk1").at("EffectiveDate"), now + 86400);
  EXPECT_EQ(offer("anti-infantry-ammo").at("CanBuy"), false);
  EXPECT_EQ(offer("cargo-plate-mk1").at("CanBuy"), false);
  EXPECT_EQ(refusalOf(add("anti-infantry-ammo")), "Anti-infantry ammo is not available.");
  EXPECT_EQ(cart().at("Items").size(), 2u);
  EXPECT_EQ(call("M22", "hull-plate-mk1"), "OK");
  EXPECT_EQ(call("M22", "engine-mk1"), "Not enough aluminium ore: need 25, have 10.");
  const json shopWithoutOre = {{"MonetaryItems", json::parse(call("M21")).at("MonetaryItems")}};
  inject("M21", shopWithoutOre.dump());
  EXPECT_FALSE(json::parse(call("M21")).contains("OreItems"));
  EXPECT_TRUE(json::parse(call("M21")).contains("OreItems")) << "injected once";
}

// What may be bought changes only with what is on offer, so the shop's
// revision follows it: ore coming in or going out changes no offer, and the
// vessel, on offer from a home city only, comes with the home-city choice.
TEST_F(ShopRules, AnOfferIsBuyableWhateverTheOreAndTheRevisionFollowsWhatIsOnOffer) {
  control({{"cmd", "market"}, {"traders", false}, {"offers", false}});
  const std::int64_t revision = loop().at("newShopEvents");
  for (const json& ores :
       {json{{"fe", 0}, {"al", 0}, {"cu", 0}, {"ti", 0}}, json{{"fe", 999}, {"al", 999}, {"cu", 999}, {"ti", 999}}}) {
    set("/ores", ores);
    for (const json& item : json::parse(call("M21")).value("OreItems", json::array()))
      EXPECT_EQ(item.at("CanBuy"), true) << item.at("Code");
  }
  set("/ores", json{{"fe", 0}, {"al", 0}, {"cu", 0}, {"ti", 0}});
  EXPECT_EQ(call("M22", "hull-plate-mk1"), "Not enough iron ore: need 40, have 0.");
  EXPECT_EQ(loop().at("newShopEvents"), revision);
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "motor-boat"}}).value("ok", false));
  ASSERT_EQ(call("M55", "TI"), "OK");
  EXPECT_EQ(loop().at("newShopEvents"), revision + 1) << "the vessel is on offer now";
  EXPECT_EQ(offer("vessel").at("CanBuy"), true);
}

// Whatever the player bought with the motor boat, and whatever they caught
// at the lake, is at their home port once they have chosen it; their own
// orders at the lake market trade there from then on.
TEST_F(ShopRules, WhatWasBoughtAndCaughtAtTheLakeReachesTheHomePort) {
  control({{"cmd", "market"}, {"traders", false}, {"offers", false}});
  add("motor-boat");
  add("cannon-mk1");
  add("bait");
  ASSERT_EQ(envelope(call("M26")).at("errorDescription"), "");
  ASSERT_GE(heldAtLake("salmon"), 1) << "a new player has a few fish";
  ASSERT_EQ(envelope(call("M48", "SAT-LAKE", "salmon", "1", "2200")).at("errorDescription"), "");
  ASSERT_EQ(envelope(call("M54")).at("errorDescription"), "");
  std::map<std::string, std::int64_t> atLake;
  for (const json& item : json::parse(call("M28", "SAT-LAKE")).value("Items", json::array()))
    atLake[item.at("Code")] = item.at("Quantity");
  ASSERT_EQ(atLake.count("cannon-mk1"), 1u);
  ASSERT_EQ(loop().at("canGoToSee"), true);
  ASSERT_EQ(call("M55", "CU"), "OK");
  EXPECT_EQ(json::parse(call("M28", "SAT-LAKE")).value("Items", json::array()), json::array());
  std::map<std::string, std::int64_t> atHome;
  for (const json& item : json::parse(call("M28", "CU")).value("Items", json::array()))
    atHome[item.at("Code")] = item.at("Quantity");
  EXPECT_EQ(atHome, atLake);
  EXPECT_EQ(call("M35", "motor-boat"), "TRUE");
  const json listings = json::parse(call("M44", "CU", "salmon"));
  ASSERT_TRUE(listings.is_array());
  EXPECT_TRUE(std::any_of(listings.begin(), listings.end(), [](const json& o) { return o.at("canCancel") == true; }))
      << "the lake listing trades at the home port";
  const json after = state();
  for (const json& order : after.at("orders")) {
    if (order.at("mine") == true) {
      EXPECT_EQ(order.at("location"), "CU");
    }
  }
}

// A lake store larger than the home port's: the home store is filled, the
// rest goes to the other cities' stores, and nothing is lost.
TEST_F(ShopRules, WhatTheHomePortCannotHoldGoesToTheOtherCities) {
  set("/inventories/0/capacity", 1000);
  set("/inventories/0/items", json::array({{{"id", 900}, {"code", "salmon"}, {"quantity", 300}},
                                           {{"id", 901}, {"code", "golden-carp"}, {"quantity", 2}}}));
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "motor-boat"}}).value("ok", false));
  ASSERT_EQ(call("M55", "FE"), "OK");
  const auto heldAt = [&](const std::string& place, const std::string& code) -> std::int64_t {
    for (const json& item : json::parse(call("M28", place)).value("Items", json::array())) {
      if (item.at("Code") == code) return item.at("Quantity");
    }
    return 0;
  };
  EXPECT_EQ(heldAt("FE", "golden-carp"), 2) << "a fish that takes no room always fits";
  EXPECT_EQ(heldAt("FE", "salmon"), 240) << "the home store is filled first";
  EXPECT_DOUBLE_EQ(json::parse(call("M82", "FE")).at("CurrentCapacity").get<double>(), 120.0);
  EXPECT_EQ(heldAt("AL", "salmon"), 60);
  EXPECT_EQ(heldAt("AL", "motor-boat"), 1);
  EXPECT_EQ(json::parse(call("M28", "SAT-LAKE")).value("Items", json::array()), json::array());
}

}  // namespace
