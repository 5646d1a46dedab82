#include "support/record_kinds.h"
#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

class Scenarios : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    login();
    control({{"cmd", "clock"}, {"mode", "manual"}});
  }
  void load(const char* name) {
    const json answer = control({{"cmd", "scenario"}, {"name", name}});
    ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
  }
};

TEST_F(Scenarios, TierAndMeldBars) {
  struct Case {
    const char* name;
    const char* pointer;
    int value;
  };
  const Case cases[] = {{"tier-3-45", "/tier/TierID", 3},
                        {"tier-3-45", "/tier/CompletenessPercent", 45},
                        {"tier-6-full", "/tier/TierID", 6},
                        {"tier-6-full", "/tier/CompletenessPercent", 100},
                        {"meld-3-of-10", "/meldInfo/meldCount", 3},
                        {"meld-3-of-10", "/meldInfo/maxMeldCount", 10},
                        {"meld-max-0", "/meldInfo/maxMeldCount", 0},
                        {"cooldown-250", "/remainingCooldownTime", 250}};
  for (const auto& c : cases) {
    load(c.name);
    const json content = loop();
    EXPECT_EQ(content.at(json::json_pointer(c.pointer)), c.value) << c.name << " " << c.pointer;
    EXPECT_TRUE(record_kinds::matches(content, record_kinds::kLoopContent));
  }
}

TEST_F(Scenarios, ThreeAddressesAreThreeWalletRows) {
  load("three-addresses");
  ASSERT_EQ(call("M94", kPassphrase), "TRUE");
  const json rows = json::parse(
      envelope(call("M17",
                    "SELECT PUBLIC_ADDR.BCH_ADDR, WALLET.BIP_39_SEED FROM PUBLIC_ADDR JOIN WALLET ON WALLET.ID = "
                    "PUBLIC_ADDR.WALLET_ID WHERE WALLET.PLAYER_ID = 1"))
          .at("Content")
          .get<std::string>());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_NE(rows[0].at("BCH_ADDR"), rows[1].at("BCH_ADDR"));
  EXPECT_EQ(rows[0].at("BIP_39_SEED"), rows[2].at("BIP_39_SEED"));
  EXPECT_EQ(rows[2].at("BCH_ADDR"), call("M8"));
}

TEST_F(Scenarios, AtSeaTheHomeIsACity) {
  load("at-sea");
  EXPECT_EQ(call("M56"), "AL");
  EXPECT_EQ(loop().at("currentEcoSystem"), 2);
  EXPECT_EQ(call("M57"), "TRUE");
  EXPECT_EQ(call("M57"), "FALSE") << "the dirty flag is reported once";
  const json store = json::parse(call("M28", ""));
  EXPECT_EQ(store.at("LocationCode"), "AL");
  EXPECT_DOUBLE_EQ(store.at("MaxCapacity").get<double>(), 120.0);
  EXPECT_EQ(json::parse(call("M58")).at("cities").at(0).at("isHomeCity"), true);
}

TEST_F(Scenarios, AtSeaTheWorldShowsTheFleetAndFacilities) {
  load("at-sea");
  control({{"cmd", "encounters"}, {"chance", 0}});
  ASSERT_EQ(call("M78", "V1", "CU"), "OK");
  control({{"cmd", "event"}, {"kind", "inventory"}, {"location", "V1"}, {"code", "cod"}, {"quantity", 2}});
  const json world = json::parse(call("M58"));
  EXPECT_TRUE(record_kinds::matches(world, record_kinds::kWorldLoop));
  ASSERT_EQ(world.at("vechicles").size(), 1u);
  const json& boat = world.at("vechicles")[0];
  EXPECT_EQ(boat.at("base").at("label"), "Sea Breeze");
  EXPECT_EQ(boat.at("isAnchored"), false);
  EXPECT_EQ(boat.at("route").at("destinationPointName"), "Cudworth");
  EXPECT_EQ(boat.at("hasFish"), true);
  EXPECT_EQ(json::parse(call("M87", "V1")), boat) << "one vehicle reads as in the world";
  EXPECT_EQ(world.at("canSeeNewsFeed"), true);
  const json& facilities = world.at("cities")[0].at("facilities");
  ASSERT_EQ(facilities.size(), 2u);
  EXPECT_EQ(facilities[0].at("oreType"), "al");
  EXPECT_TRUE(facilities[1].contains("work"));
  EXPECT_EQ(json::parse(call("M61", "V1")).at("canEmbark"), false);
  EXPECT_EQ(json::parse(call("M60", "AL", "mine")).at("canUpgrade"), true);
  EXPECT_EQ(call("M60", "AL", "factory"), "{}");
  EXPECT_FALSE(json::parse(call("M83", "V1")).contains("Items")) << "a boat at sea has no store to equip from";
}

TEST_F(Scenarios, MarketOrdersShowInTheMarketAndShopViews) {
  load("market-orders");
  const json market = json::parse(call("M43", ""));
  EXPECT_TRUE(record_kinds::matches(market, record_kinds::kMarketView));
  ASSERT_EQ(market.at("items").size(), 2u);
  EXPECT_EQ(market.at("items")[0].at("assetCode"), "salmon");
  EXPECT_EQ(market.at("items")[0].at("tokenSellCount"), 1);
  EXPECT_EQ(market.at("items")[0].at("tokenBuyCount"), 1);
  const json orders = json::parse(call("M44", "SAT-LAKE", "salmon"));
  EXPECT_TRUE(record_kinds::matches(orders, record_kinds::kMarketItemsList));
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_EQ(orders[1].at("canCancel"), true);
  EXPECT_EQ(call("M44", "SAT-LAKE", "carp"), "null");
  for (const char* symbol : {"M45", "M47"}) {
    EXPECT_TRUE(record_kinds::matches(json::parse(call(symbol)), record_kinds::kShopMarketItems)) << symbol;
  }
  EXPECT_EQ(call("M46"), "") << "no silver draw is open";
  EXPECT_TRUE(record_kinds::matches(json::parse(call("M10")), record_kinds::kTokenBalanceList));
}

TEST_F(Scenarios, BattlesAreReadableAndAnnouncedOnePerAnswer) {
  load("at-sea");
  std::vector<std::string> keys;
  for (const char* winner : {"FISHERMAN", "PIRATE"}) {
    const json answer = control({{"cmd", "event"},
                                 {"kind", "battle"},
                                 {"vehicle", "V1"},
                                 {"winner", winner},
                                 {"rounds", 4},
                                 {"sunk", {"pirate"}},
                                 {"spoils", {{{"code", "cod"}, {"quantity", 2}}}}});
    ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
    keys.push_back(answer.at("fightKey"));
  }
  EXPECT_EQ(keys[0].size(), keys[1].size());
  EXPECT_EQ(keys[1].find(keys[0]), std::string::npos);
  for (const auto& key : keys) {
    const json content = loop();
    ASSERT_TRUE(content.contains("vehicleInBattleEvent"));
    EXPECT_EQ(content.at("vehicleInBattleEvent").at("fightKey"), key);
    EXPECT_EQ(content.at("vehicleInBattleEvent").at("vehicleName"), "Sea Breeze");
    const json log = json::parse(call("M16", key));
    EXPECT_TRUE(record_kinds::matches(log, record_kinds::kFightLogEntry));
    EXPECT_EQ(log.at("log").at("rounds").size(), 4u);
    EXPECT_NE(log.at("winnerPlayerName"), log.at("looserPlayerName"));
    EXPECT_TRUE(record_kinds::matches(json::parse(call("M97", key)), record_kinds::kCombatSpoilList));
  }
  EXPECT_EQ(json::parse(call("M16", keys[0])).at("youAre"), "WINNER");
  EXPECT_EQ(json::parse(call("M16", keys[1])).at("youAre"), "LOOSER");
  EXPECT_FALSE(loop().contains("vehicleInBattleEvent"));
}

TEST_F(Scenarios, UnfinishedFightsAreAnnouncedAgainAfterALogin) {
  load("at-sea");
  for (int i = 0; i < 2; ++i) control({{"cmd", "event"}, {"kind", "battle"}, {"vehicle", "V1"}});
  const std::string first = loop().at("vehicleInBattleEvent").at("fightKey");
  const std::string second = loop().at("vehicleInBattleEvent").at("fightKey");
  call("M96", first);
  control({{"cmd", "reopen"}});
  ASSERT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), "");
  EXPECT_EQ(loop().at("vehicleInBattleEvent").at("fightKey"), second);
  EXPECT_FALSE(loop().contains("vehicleInBattleEvent"));
  EXPECT_NE(call("M16", first), "") << "a finished fight's report stays readable";
}

TEST_F(Scenarios, ReadyForSeaOwnsTheMotorBoat) {
  load("ready-for-sea");
  EXPECT_EQ(call("M35", "motor-boat"), "TRUE");
  EXPECT_EQ(loop().at("canGoToSee"), true);
  EXPECT_FALSE(control({{"cmd", "scenario"}, {"name", "no-such-set"}}).value("ok", true));
}

}  // namespace
