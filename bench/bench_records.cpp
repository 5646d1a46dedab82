// Parsing the two largest native answers into records: a busy loop answer
// (100 chat lines, every event list full) and a world of 4 cities and 60 boats.
#include <benchmark/benchmark.h>

#include <QString>
#include <nlohmann/json.hpp>

#include "models/backend/a_loop.h"
#include "models/field_reader.h"
#include "models/game/world_loop.h"

namespace {

using nlohmann::json;

// Builds one asset event: the time is offset by i, the code cycles FISH_T0 to FISH_T4, and the
// quantity runs from 1 to 7. For i = 12 that gives FISH_T2 with quantity 6.
json assetEvent(int i, const char* name) {
  return {{"eventName", name},
          {"time", 1700000000 + i},
          {"assetCode", "FISH_T" + std::to_string(i % 5)},
          {"assetLabel", "Herring"},
          {"assetImage", "images/fish/herring.png"},
          {"assetDescription", "A silver fish of the northern sea"},
          {"quantity", i % 7 + 1}};
}

// Builds a loop content with every scalar and nested record filled and every event list non-empty,
// so the parser takes each branch.
json loopContent() {
  json content = {
      {"listingEvents", 3},
      {"stockEvents", 1},
      {"tokenBuyEvents", 2},
      {"newPaymentEvents", 4},
      {"newInventoryEvents", 5},
      {"tierChangedEvents", 1},
      {"newShopEvents", 2},
      {"tier",
       {{"CurrentXP", 1200}, {"TierID", 2}, {"LowerBound", 1000}, {"UpperBound", 2000}, {"CompletenessPercent", 20}}},
      {"wallet",
       {{"playerID", 7},
        {"walletID", 8},
        {"currencyID", 1},
        {"currencyCode", "BCH"},
        {"balance", 0.5},
        {"balanceInSatoshi", 50000000},
        {"walletStatus", "OK"},
        {"chainStatus", "READY"},
        {"currentBlockHeight", 800000},
        {"currentBlockHash", std::string(64, 'a')},
        {"currentBlockTimeStampUnix", 1700000000},
        {"scanClientStatus", "IDLE"},
        {"scanClientProgress", 100},
        {"noOfChainPeers", 8},
        {"noOfPendingTransactions", 0}}},
      {"network",
       {{"status", "READY"},
        {"noOfConnectedPeers", 12},
        {"hostID", "peer-1"},
        {"listenAddresses", {"/ip4/127.0.0.1/tcp/4001", "/ip6/::1/tcp/4001"}}}},
      {"gameTime", 123456},
      {"remainingCooldownTime", 42},
      {"playerId", 7},
      {"playerUsername", "skipper"},
      {"meldInfo", {{"meldCount", 3}, {"maxMeldCount", 10}}},
      {"resources", {{"fe", 10}, {"al", 20}, {"cu", 30}, {"ti", 40}}},
      {"currentEcoSystem", 2},
      {"canGoToSee", true},
      {"restartRequired", false},
      {"vehicleInBattleEvent",
       {{"eventName", "BATTLE"},
        {"time", 1700000002},
        {"vehicleName", "Gull"},
        {"pointOnRoute", 17},
        {"fightKey", "fight-9"}}}};
  // content["chat"] starts out null, and nlohmann's push_back turns a null into an array. This
  // gives 100 lines, with users cycling sailor0 to sailor8.
  for (int i = 0; i < 100; ++i) {
    content["chat"].push_back({{"eventName", "CHAT"},
                               {"time", 1700000000 + i},
                               {"user", "sailor" + std::to_string(i % 9)},
                               {"msg", "Fair winds and following seas, message " + std::to_string(i)}});
  }
  // Fills five lists with twenty entries each. The lottery wins alternate by parity, odd i giving
  // GOLD.
  for (int i = 0; i < 20; ++i) {
    content["lotteryWins"].push_back({{"amount", 77 + i}, {"type", i % 2 ? "GOLD" : "SILVER"}});
    content["newAchievementEvents"].push_back("ACHIEVEMENT_" + std::to_string(i));
    content["snacks"].push_back({{"message", "Boat " + std::to_string(i) + " arrived"}, {"soundFile", "arrive.mp3"}});
    json delivery = assetEvent(i, "BOUGHT-LISTING");
    // update merges the market fields into the asset event and would overwrite any keys it already
    // had.
    delivery.update({{"txHash", std::string(64, 'f')}, {"deliveryDestination", "AL"}, {"price", 15000 + i}});
    content["deliveryFromMarket"].push_back(delivery);
    json token = assetEvent(i, "GTF_SLP");
    // A token delivery is the same asset event with a type added.
    token["type"] = "SLP";
    content["tokenDelivery"].push_back(token);
  }
  return content;
}

// Gives the shared record shape, with the image path taken from the code: "W0" gives
// "images/W0.png".
json base(const std::string& code, const char* label) {
  return {{"code", code}, {"level", 2}, {"label", label}, {"image", "images/" + code + ".png"}};
}

// Builds one boat whose slot ids don't repeat within it: weapons 0 to 2, hull plates 3 to 5, the
// engine 9 and the expansion 10.
json boat(int i) {
  const std::string code = "V" + std::to_string(i);
  json weapons = json::array();
  json hulls = json::array();
  for (int slot = 0; slot < 3; ++slot) {
    weapons.push_back({{"base", base("W" + std::to_string(slot), "Cannon")},
                       {"attackPoints", 5},
                       {"accuracy", 0.75},
                       {"ammoTypeLoaded", 1},
                       {"criticalHitProbability", 0.1},
                       {"slotId", slot}});
    hulls.push_back(
        {{"base", base("H" + std::to_string(slot), "Hull plate")}, {"defensePoints", 3}, {"slotId", 3 + slot}});
  }
  // Even boats are anchored at AL and odd boats have an empty anchoredAt. distanceDone equals i,
  // so it runs from 0 to 59 over the 60 boats.
  return {{"base", base(code, "Gull")},
          {"engine", {{"base", base("ENG", "Engine")}, {"speedModifier", 1.5}, {"slotId", 9}}},
          {"weapons", weapons},
          {"hullPlates", hulls},
          {"expansionPlates", {{{"base", base("X1", "Hold")}, {"inventoryBonus", 10}, {"slotId", 10}}}},
          {"maxInventoryCapacity", 50},
          {"inventory",
           {{{"assetCode", "FISH_T1"}, {"assetQuantity", 4}}, {{"assetCode", "ORE_FE"}, {"assetQuantity", 9}}}},
          {"health", 80},
          {"maxHealth", 100},
          {"hashFishRaddar", true},
          {"hashShipRaddar", false},
          {"crewCount", 3},
          {"isAnchored", i % 2 == 0},
          {"anchoredAt", i % 2 ? "" : "AL"},
          {"anchoringPointName", "AL_dock"},
          {"route",
           {{"startPoint", "AL"},
            {"startPointName", "Alba"},
            {"destinationPoint", "CU"},
            {"destinationPointName", "Cuprum"},
            {"distance", 100},
            {"distanceDone", i},
            {"departureTime", 1700000000},
            {"expectedArrivalTime", 1700000600},
            {"transactionHash", std::string(64, 'b')}}},
          {"hasResource", false},
          {"hasFish", true}};
}

// Builds 4 cities with 3 facilities each, 12 in all, and 60 boats. The key spellings are kept
// exactly as written.
json world() {
  json w = {{"proffesion", {{"code", "FISHERMAN"}}}, {"canChangeProffesion", true}, {"canSeeNewsFeed", true}};
  for (const char* city : {"AL", "CU", "FE", "TI"}) {
    json facilities = json::array();
    for (const char* type : {"mine", "factory", "research-centre"}) {
      facilities.push_back({{"base", base(std::string(city) + "_" + type, "Facility")},
                            {"type", type},
                            {"rate", 4},
                            {"oreType", "fe"},
                            {"work",
                             {{"product", base("HULL_1", "Hull")},
                              {"requiredWorkUnits", 10},
                              {"startChainBlock", 100},
                              {"endChainBlock", 110},
                              {"workCompletness", 40},
                              {"cost", {{"fe", 1}, {"al", 2}, {"cu", 3}, {"ti", 4}}}}}});
    }
    // Only AL starts with 'A', so it is the one home city among the four.
    w["cities"].push_back({{"base", base(city, "City")}, {"isHomeCity", city[0] == 'A'}, {"facilities", facilities}});
  }
  for (int i = 0; i < 60; ++i) {
    w["vechicles"].push_back(boat(i));
  }
  return w;
}

void BM_ParseLoopAnswer(benchmark::State& state) {
  // Content holds the loop content as a JSON string, so each iteration decodes the envelope and
  // then the inner text. The benchmark times both steps.
  const json envelope = {{"errorId", 0}, {"errorDescription", ""}, {"Content", loopContent().dump()}};
  const QString text = QString::fromStdString(envelope.dump());
  for (auto _ : state) {
    // Dereferences Content directly, because the envelope built above always carries it.
    const auto content = aLoopContentFromJson(*aLoopFromJson(text)->Content);
    benchmark::DoNotOptimize(content);
  }
  // QString::size counts UTF-16 units, and that equals the byte count here because the generated
  // text is ASCII.
  state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_ParseLoopAnswer)->Unit(benchmark::kMicrosecond);

void BM_ParseWorld(benchmark::State& state) {
  const QString text = QString::fromStdString(world().dump());
  for (auto _ : state) {
    const auto parsed = worldLoopFromJson(text);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * text.size());
}
BENCHMARK(BM_ParseWorld)->Unit(benchmark::kMicrosecond);

// The JSON decoding alone, to tell the records' own share of the time.
void BM_DecodeWorldOnly(benchmark::State& state) {
  // The text is built exactly as in BM_ParseWorld, so both benchmarks read the same input.
  const QString text = QString::fromStdString(world().dump());
  for (auto _ : state) {
    const JsonDocument decoded = decodeJsonText(text, "WorldLoop");
    // Passing root() to DoNotOptimize keeps the decoded tree counted as used.
    benchmark::DoNotOptimize(decoded.root());
  }
}
BENCHMARK(BM_DecodeWorldOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
