/*
 * Checks the loop answer against events injected through the control command. It covers the keys
 * every answer carries, the status of a fresh login, which counters and lists are drained after
 * one answer, snacks handed out one at a time, and status overrides. MotorBoatPaths extends the
 * fixture with a frozen clock and a quiet market, and checks that canGoToSee follows whether a
 * motor boat is held, whichever way it arrived.
 */
#include <functional>
#include <utility>

#include "support/record_kinds.h"
#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

class LoopAnswer : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    login();
  }

  // ASSERT in a void helper returns only from the helper, so a refused event does not stop the
  // calling test by itself.
  void event(json command) {
    command["cmd"] = "event";
    ASSERT_TRUE(control(command).value("ok", false)) << command.dump();
  }

  // Keys that every loop answer must carry, even when their lists are empty or their counters are
  // zero.
  static constexpr const char* kAlwaysPresent[] = {"chat",
                                                   "lotteryWins",
                                                   "listingEvents",
                                                   "stockEvents",
                                                   "tokenBuyEvents",
                                                   "newPaymentEvents",
                                                   "newInventoryEvents",
                                                   "newAchievementEvents",
                                                   "tierChangedEvents",
                                                   "newShopEvents",
                                                   "tier",
                                                   "wallet",
                                                   "network",
                                                   "gameTime",
                                                   "remainingCooldownTime",
                                                   "playerId",
                                                   "playerUsername",
                                                   "meldInfo",
                                                   "resources",
                                                   "currentEcoSystem",
                                                   "canGoToSee",
                                                   "restartRequired",
                                                   "snacks"};
};

TEST_F(LoopAnswer, BeforeLoginTheAnswerIsAnErrorWithoutContent) {
  // After reopen the session is no longer logged in, as the refusal shows.
  control({{"cmd", "reopen"}});
  const json answer = envelope(call("M15"));
  EXPECT_EQ(answer.at("errorDescription"), "Not logged in.");
  EXPECT_EQ(answer.at("Content"), "");
}

TEST_F(LoopAnswer, EveryKeyIsPresentWithItsExactKind) {
  event({{"kind", "chat"}, {"user", "SaltyPete"}, {"msg", "ahoy"}});
  event({{"kind", "lottery"}, {"amount", 5000}, {"type", "GOLD"}});
  event({{"kind", "snack"}, {"message", "V1 Sea Breeze arrived at Alderon."}, {"soundFile", ""}});
  event({{"kind", "marketDelivery"}, {"eventName", "BOUGHT-BID"}, {"asset", "trout"}, {"quantity", 2}});
  event({{"kind", "tokenDelivery"}, {"eventName", "GTF_SLP"}, {"assetLabel", "Fish coin"}});
  event({{"kind", "achievement"}, {"code", "first-catch"}});
  // The first answer carries the events and the later ones come after the drain; every key must be
  // present either way.
  for (int i = 0; i < 3; ++i) {
    const json content = loop();
    EXPECT_TRUE(record_kinds::matches(content, record_kinds::kLoopContent));
    for (const char* key : kAlwaysPresent) EXPECT_TRUE(content.contains(key)) << key;
  }
}

TEST_F(LoopAnswer, TheStartingStatusIsThatOfANewFisherman) {
  const json content = loop();
  EXPECT_EQ(content.at("currentEcoSystem"), 1);
  EXPECT_EQ(content.at("canGoToSee"), false);
  EXPECT_EQ(content.at("restartRequired"), false);
  EXPECT_EQ(content.at("tier").at("TierID"), 1);
  // 50,000,000 satoshi at 100,000,000 per coin is the balance of 0.5.
  EXPECT_EQ(content.at("wallet").at("balanceInSatoshi"), 50'000'000);
  EXPECT_DOUBLE_EQ(content.at("wallet").at("balance").get<double>(), 0.5);
  EXPECT_EQ(content.at("wallet").at("chainStatus"), "SYNCING");
  EXPECT_EQ(content.at("wallet").at("currentBlockHash").get<std::string>().size(), 64u);
  EXPECT_EQ(content.at("network").at("status"), "READY");
  EXPECT_EQ(content.at("meldInfo").at("maxMeldCount"), 10);
  EXPECT_EQ(content.at("remainingCooldownTime"), 0);
  // The shop count starts at 1, because it repeats a revision rather than counting new events.
  EXPECT_EQ(content.at("newShopEvents"), 1);
}

TEST_F(LoopAnswer, EventsAreReportedOnce) {
  event({{"kind", "payment"}, {"amount", 700}});
  event({{"kind", "stock"}, {"n", 3}});
  event({{"kind", "lottery"}, {"amount", 10}, {"type", "SILVER"}});
  event({{"kind", "inventory"}, {"code", "carp"}, {"quantity", 2}});
  // The first answer reports each event once, with stock counting the 3 given; the second answer
  // reports none.
  const json first = loop();
  EXPECT_EQ(first.at("newPaymentEvents"), 1);
  EXPECT_EQ(first.at("stockEvents"), 3);
  EXPECT_EQ(first.at("lotteryWins").size(), 1u);
  EXPECT_EQ(first.at("newInventoryEvents"), 1);
  const json second = loop();
  EXPECT_EQ(second.at("newPaymentEvents"), 0);
  EXPECT_EQ(second.at("stockEvents"), 0);
  EXPECT_EQ(second.at("lotteryWins"), json::array());
  EXPECT_EQ(second.at("newInventoryEvents"), 0);
}

TEST_F(LoopAnswer, AnnouncedDataIsReadableFirst) {
  event({{"kind", "achievement"}, {"code", "first-catch"}});
  event({{"kind", "payment"}, {"amount", 700}});
  event({{"kind", "inventory"}, {"code", "carp"}, {"quantity", 2}});
  const json content = loop();
  // Every announced item must already be readable through the other exports when the announcement
  // arrives.
  ASSERT_EQ(content.at("newAchievementEvents"), json::array({"first-catch"}));
  const json achievements = json::parse(call("M88"));
  const auto found = std::find_if(achievements.begin(), achievements.end(),
                                  [](const json& a) { return a.at("code") == "first-catch"; });
  ASSERT_NE(found, achievements.end());
  // The key hasAchivement is spelled as the export writes it.
  EXPECT_EQ(found->at("hasAchivement"), true);
  EXPECT_EQ(json::parse(call("M11")).at("Transactions").at(0).at("Value"), 700);
  EXPECT_NE(call("M28", "").find("\"carp\""), std::string::npos);
}

TEST_F(LoopAnswer, SnacksGoOutOnePerAnswerOldestFirst) {
  for (const char* message : {"one", "two", "three"}) event({{"kind", "snack"}, {"message", message}});
  // Queued snacks go out one per answer, oldest first, until the queue is empty.
  for (const char* message : {"one", "two", "three"}) {
    const json snacks = loop().at("snacks");
    ASSERT_EQ(snacks.size(), 1u);
    EXPECT_EQ(snacks[0].at("message"), message);
  }
  EXPECT_EQ(loop().at("snacks"), json::array());
}

TEST_F(LoopAnswer, ShopRevisionIsRepeatedNotCounted) {
  EXPECT_EQ(loop().at("newShopEvents"), 1);
  EXPECT_EQ(loop().at("newShopEvents"), 1);
  event({{"kind", "shop"}});
  EXPECT_EQ(loop().at("newShopEvents"), 2);
  EXPECT_EQ(loop().at("newShopEvents"), 2);
}

TEST_F(LoopAnswer, TierRiseCarriesTheNewTier) {
  event({{"kind", "tier"}, {"xp", 1600}});
  const json content = loop();
  // With 1600 xp the tier moves from 1 to 3, two steps. Completeness is (1600 - 1500) / (4000 -
  // 1500) = 4 percent.
  EXPECT_EQ(content.at("tierChangedEvents"), 2);
  EXPECT_EQ(content.at("tier").at("TierID"), 3);
  EXPECT_EQ(content.at("tier").at("LowerBound"), 1500);
  EXPECT_EQ(content.at("tier").at("UpperBound"), 4000);
  EXPECT_EQ(content.at("tier").at("CompletenessPercent"), 4);
  EXPECT_EQ(loop().at("tierChangedEvents"), 0);
}

TEST_F(LoopAnswer, RestartIsRequiredOncePerRequest) {
  event({{"kind", "restart"}});
  EXPECT_EQ(loop().at("restartRequired"), true);
  // The flag is set in a single answer and clears once that answer is read.
  EXPECT_EQ(loop().at("restartRequired"), false);
}

TEST_F(LoopAnswer, StatusOverridesReachTheStatusFields) {
  control(
      {{"cmd", "status"}, {"chain", "DISCONNECTED"}, {"network", "DISCONNECTED"}, {"wallet", "RESCAN IN PROGRESS"}});
  const json content = loop();
  EXPECT_EQ(content.at("wallet").at("chainStatus"), "DISCONNECTED");
  EXPECT_EQ(content.at("wallet").at("walletStatus"), "RESCAN IN PROGRESS");
  EXPECT_EQ(content.at("network").at("status"), "DISCONNECTED");
}

TEST_F(LoopAnswer, ChainIsReadyTenSecondsAfterLogin) {
  control({{"cmd", "clock"}, {"mode", "manual"}});
  // With the clock manual, advancing 11 seconds passes the ten-second mark after login.
  control({{"cmd", "clock"}, {"advance", 11}});
  EXPECT_EQ(loop().at("wallet").at("chainStatus"), "READY");
}

TEST_F(LoopAnswer, EcosystemFollowsTheSwitchButTheSeaNeedsAHomeCity) {
  // Without a home city the switch is ignored and the player stays at the lake; once /home is AL,
  // M56 answers AL and the switch takes effect.
  call("M76", "2");
  EXPECT_EQ(loop().at("currentEcoSystem"), 1) << "a player at the lake stays at the lake";
  control({{"cmd", "set"}, {"pointer", "/home"}, {"value", "AL"}});
  call("M76", "2");
  EXPECT_EQ(loop().at("currentEcoSystem"), 2);
  EXPECT_EQ(call("M56"), "AL");
  call("M76", "1");
  EXPECT_EQ(loop().at("currentEcoSystem"), 1);
}

TEST_F(LoopAnswer, AnInjectedAnswerIsReturnedVerbatim) {
  // The injected Content writes TierID as the real 2.0, and the loop content must still match its
  // record kind.
  const std::string injected = R"({"errorId":0,"errorDescription":"","Content":"{\"tier\":{\"TierID\":2.0}}"})";
  inject("M15", injected);
  EXPECT_EQ(call("M15"), injected);
  EXPECT_TRUE(record_kinds::matches(loop(), record_kinds::kLoopContent));
}

TEST_F(LoopAnswer, TheNextFishingStartAnswersAGivenCatch) {
  // The next M27 answers exactly the given catch, and the following one answers null while the
  // cooldown runs.
  control({{"cmd", "catch"}, {"answer", json::array({{{"code", "salmon"}, {"quantity", 2}}})}});
  const json caught = json::parse(call("M27"));
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_EQ(caught[0].at("eventCode"), "salmon");
  EXPECT_EQ(caught[0].at("quantity"), 2);
  EXPECT_EQ(call("M27"), "null") << "the cooldown runs";
}

// A motor boat opens the sea however the player came by it: the loop answer
// says so exactly when the home-city choice would take it and the lake asks
// for the motor boat.
class MotorBoatPaths : public LoopAnswer {
 protected:
  void SetUp() override {
    LoopAnswer::SetUp();
    freezeClock(5);
    // Traders and offers are off, so the only market order is the one a test adds.
    control({{"cmd", "market"}, {"traders", false}, {"offers", false}});
  }
  void set(const std::string& pointer, const json& value) {
    ASSERT_TRUE(control({{"cmd", "set"}, {"pointer", pointer}, {"value", value}}).value("ok", false));
  }
  // The sea must stay open both before and after the move to AL.
  void expectTheSeaOpen() {
    EXPECT_EQ(call("M35", "motor-boat"), "TRUE");
    EXPECT_EQ(loop().at("canGoToSee"), true);
    EXPECT_EQ(call("M55", "AL"), "OK");
    EXPECT_EQ(loop().at("canGoToSee"), true);
  }
};

// The items are replaced with a boat and 10 salmon, which M37 and M38 then turn into a motor boat.
TEST_F(MotorBoatPaths, AMeldedMotorBoatOpensTheSea) {
  set("/inventories/0/items", json::array({{{"id", 900}, {"code", "boat"}, {"quantity", 1}},
                                           {{"id", 901}, {"code", "salmon"}, {"quantity", 10}}}));
  EXPECT_EQ(loop().at("canGoToSee"), false);
  ASSERT_EQ(envelope(call("M37", "motor-boat")).at("errorDescription"), "");
  ASSERT_EQ(envelope(call("M38", "motor-boat", "1")).at("errorDescription"), "");
  expectTheSeaOpen();
}

TEST_F(MotorBoatPaths, AMotorBoatBoughtAtTheLakeMarketOpensTheSea) {
  // The order is appended with the pointer's - index; nextOrderId moves past 9000 so no new order
  // reuses that ID.
  const json listing = {
      {"id", 9000},    {"type", "TOKEN-SELL"}, {"location", "SAT-LAKE"},         {"assetCode", "motor-boat"},
      {"quantity", 1}, {"price", 3'000'000},   {"txHash", std::string(64, 'a')}, {"date", kFrozenTime},
      {"mine", false}};
  set("/orders/-", listing);
  set("/nextOrderId", 9001);
  EXPECT_EQ(loop().at("canGoToSee"), false);
  ASSERT_EQ(envelope(call("M52", "9000")).at("errorDescription"), "");
  ASSERT_EQ(envelope(call("M54")).at("errorDescription"), "");
  // 30 seconds on the frozen clock let the bought boat arrive.
  control({{"cmd", "clock"}, {"advance", 30}});
  ASSERT_EQ(loop().at("deliveryFromMarket").size(), 1u) << "the boat was delivered";
  expectTheSeaOpen();
}

TEST_F(MotorBoatPaths, AMotorBoatRecycledBeforeTheChoiceClosesTheSeaAgain) {
  // Each way of obtaining the boat starts by rerunning SetUp, then recycles the boat at the lake
  // before any home city is chosen.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"held",
       [this] {
         set("/inventories/0/items", json::array({{{"id", 900}, {"code", "motor-boat"}, {"quantity", 1}}}));
       }},
      {"bought in the shop",
       [this] {
         ASSERT_EQ(envelope(call("M24", "motor-boat", "1")).at("errorDescription"), "");
         ASSERT_EQ(envelope(call("M26")).at("errorDescription"), "");
       }},
  };
  for (const auto& [how, arrange] : ways) {
    SetUp();
    arrange();
    EXPECT_EQ(loop().at("canGoToSee"), true) << how;
    EXPECT_EQ(call("M40", "SAT-LAKE", "motor-boat", "1"), "OK") << how;
    EXPECT_EQ(call("M35", "motor-boat"), "FALSE") << how;
    EXPECT_EQ(loop().at("canGoToSee"), false) << how;
    EXPECT_EQ(call("M55", "AL"), "You cannot go to sea yet.") << how;
  }
}

// A game saved by an earlier build may hold a flag that the sea was open;
// it loads, and the sea follows the boats held.
TEST_F(MotorBoatPaths, AnEarlierBuildsStoredFlagDoesNotOpenTheSea) {
  set("/canGoToSea", true);
  EXPECT_EQ(loop().at("canGoToSee"), false);
  EXPECT_EQ(call("M55", "AL"), "You cannot go to sea yet.");
  EXPECT_EQ(state().at("canGoToSea"), false) << "saved as the rule answers";
}

}  // namespace
