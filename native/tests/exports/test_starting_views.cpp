/*
 * Checks the views a freshly logged-in player sees through the library's exported symbols, before
 * anything has been played. Each test starts from the fixture's SetUp and then calls symbols,
 * parses the text answers as JSON, and compares shapes or starting values. The first test matches
 * every view against its record kind. The others pin down the starting world, the lake inventory,
 * the wallet, and the empty progress, market and shop lists.
 */
#include "support/record_kinds.h"
#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

class StartingViews : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    // Logs in before every test, so all calls below run as the logged-in player.
    login();
  }
};

TEST_F(StartingViews, EveryViewParsesWithExactKinds) {
  struct Case {
    const char* symbol;
    std::string argument;
    // A row with hasArgument set and an empty argument still passes one empty string, which is a
    // different call from passing no argument at all.
    bool hasArgument;
    const char* schema;
  };
  const Case cases[] = {
      {"M58", "", false, record_kinds::kWorldLoop},
      {"M28", "", true, record_kinds::kInventoryContent},
      {"M28", "SAT-LAKE", true, record_kinds::kInventoryContent},
      {"M82", "", true, record_kinds::kInventoryCapacity},
      {"M89", "", false, record_kinds::kMeldContentList},
      {"M88", "", false, record_kinds::kAchievementList},
      {"M32", "", false, record_kinds::kAutoReleaseList},
      {"M43", "", true, record_kinds::kMarketView},
      {"M43", "SAT-LAKE", true, record_kinds::kMarketView},
      {"M43", "FE", true, record_kinds::kMarketView},
      {"M21", "", false, record_kinds::kShopContent},
      {"M11", "", false, record_kinds::kWalletData},
  };
  for (const auto& c : cases) {
    const std::string text = c.hasArgument ? call(c.symbol, c.argument) : call(c.symbol);
    // The symbol and argument are streamed into the failure message so that a failing row can be
    // told apart from the other rows that repeat the same symbol.
    EXPECT_TRUE(record_kinds::matches(json::parse(text), c.schema)) << c.symbol << " " << c.argument;
  }
}

TEST_F(StartingViews, ThePlayerStartsAtTheLake) {
  const json world = json::parse(call("M58"));
  EXPECT_EQ(world.at("proffesion").at("code"), "FISHERMAN");
  EXPECT_EQ(world.at("vechicles"), json::array());
  ASSERT_EQ(world.at("cities").size(), 4u);
  // None of the four cities starts as the home city, and the loop below expects them in exactly
  // this label order.
  for (const auto& city : world.at("cities")) EXPECT_EQ(city.at("isHomeCity"), false);
  const json labels = {"Alderon", "Cudworth", "Fengxiang", "Tijuana"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(world.at("cities")[i].at("base").at("label"), labels[i]);
  EXPECT_EQ(call("M56"), "SAT-LAKE");
  EXPECT_EQ(call("M57"), "FALSE");
  EXPECT_EQ(call("M35", "boat"), "FALSE");
  EXPECT_EQ(call("M35", "motor-boat"), "FALSE");
}

TEST_F(StartingViews, TheLakeInventoryHoldsAFewFish) {
  const json inventory = json::parse(call("M28", ""));
  EXPECT_EQ(inventory.at("LocationCode"), "SAT-LAKE");
  EXPECT_DOUBLE_EQ(inventory.at("MaxCapacity").get<double>(), 50.0);
  double used = 0;
  for (const auto& item : inventory.at("Items")) {
    EXPECT_GT(item.at("Quantity").get<int>(), 0);
    // Used capacity is the sum of quantity times volume over all items; for example, 3 items of
    // volume 2.5 add 7.5 to it.
    used += item.at("Quantity").get<double>() * item.at("Volume").get<double>();
  }
  EXPECT_DOUBLE_EQ(inventory.at("CurrentCapacity").get<double>(), used);
  EXPECT_EQ(inventory.at("Items").at(0).at("Image"), "fishes/15-salmon.png");
  const json capacity = json::parse(call("M82", "SAT-LAKE"));
  EXPECT_DOUBLE_EQ(capacity.at("CurrentCapacity").get<double>(), used);
  EXPECT_EQ(call("M28", "AL"), "null") << "city stores open when the player goes to sea";
}

TEST_F(StartingViews, WalletHoldsTheStartingCoins) {
  const json wallet = json::parse(call("M11"));
  EXPECT_EQ(wallet.at("CurrentBallance"), 50'000'000);
  ASSERT_EQ(wallet.at("Transactions").size(), 1u);
  EXPECT_EQ(wallet.at("Transactions")[0].at("TxType"), "RECEIVE");
  // The hash of the single receiving transaction is a 64-character string.
  EXPECT_EQ(wallet.at("Transactions")[0].at("TxHash").get<std::string>().size(), 64u);
  EXPECT_EQ(call("M10"), "null");
  // rfind with position 0 can only match at the start, so this checks that the address begins with
  // the test-network prefix.
  EXPECT_EQ(call("M8").rfind("bchtest:", 0), 0u);
}

TEST_F(StartingViews, NothingIsGainedYet) {
  for (const auto& achievement : json::parse(call("M88"))) EXPECT_EQ(achievement.at("hasAchivement"), false);
  for (const auto& meld : json::parse(call("M89"))) {
    EXPECT_EQ(meld.at("hasMeld"), false);
    EXPECT_EQ(meld.at("asset").at("obtained"), "meld");
  }
  for (const auto& setting : json::parse(call("M32"))) EXPECT_EQ(setting.at("IsAutoReleaseSet"), false);
  // The market view for an empty location lists no items at the start.
  EXPECT_EQ(json::parse(call("M43", "")).at("items"), json::array());
  const json shop = json::parse(call("M21"));
  EXPECT_FALSE(shop.at("MonetaryItems").empty());
  for (const auto& offer : shop.at("OreItems")) {
    EXPECT_EQ(offer.at("CanBuy"), true) << "on offer: without ore, the purchase itself says what is missing";
  }
  // Buying with ore answers a refusal that names the shortfall, here 40 iron ore needed against 0
  // held.
  EXPECT_EQ(call("M22", "hull-plate-mk1"), "Not enough iron ore: need 40, have 0.");
}

}  // namespace
