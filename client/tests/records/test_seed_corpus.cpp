// The record parsers' fuzz harness starts from real answers of the stand-in
// library (client/fuzz/corpus). This test gathers such answers over a few game
// states (a new player at the lake, market orders, a boat at sea after a
// battle, loop answers carrying events) and checks that every one is a record
// some parser reads. With BCR_FUZZ_CORPUS_OUT naming a folder it also writes
// them there, one file per answer; scripts/fuzz-corpus.sh refreshes the
// committed seeds that way.
#include <QDir>
#include <QFile>

#include <functional>
#include <utility>
#include <vector>

#include "api/backend.h"
#include "models/backend/a_loop.h"
#include "parse_entry_points.h"
#include "support/stand_in_fixture.h"

namespace {

using Answer = std::function<QString()>;
// Every request in the test goes through the backend object that Backend::backendFacade returns.
Backend& facade() { return Backend::backendFacade(); }

// Gathers answers from the running backend into m_seeds; scenario() and event() change the
// backend's state through control() before later gathers.
class SeedCorpusTest : public StandInTest {
 protected:
  // Keeps `name`'s answer (and, for an envelope, its content) as a seed.
  void gather(const QString& state, const std::vector<std::pair<const char*, Answer>>& answers) {
    // Each answer is called once, in list order, so it sees every earlier event, and its seed is
    // named "state-name", for example "lake-world".
    for (const auto& [name, answer] : answers) {
      const QString text = answer();
      keep(state + QLatin1Char('-') + QLatin1String(name), text);
      try {
        // An answer that parses as a loop envelope with non-empty Content also gives its inner
        // text as a second seed with the suffix "-content". Answers that are not envelopes throw
        // RecordParseError, which is ignored so that only the raw answer is kept.
        const Shared<ALoop> envelope = aLoopFromJson(text);
        if (envelope && envelope->Content && !envelope->Content->isEmpty()) {
          keep(state + QLatin1Char('-') + QLatin1String(name) + QStringLiteral("-content"), *envelope->Content);
        }
      } catch (const RecordParseError&) {
      }
    }
  }
  void keep(const QString& name, const QString& text) {
    if (text.isEmpty() || text == QLatin1String("null")) return;  // nothing a parser reads: no seed
    m_seeds.emplace_back(name, text.toUtf8());
  }
  // Sets cmd to "event" on the given command and asserts that the backend answered ok; an ASSERT
  // inside this helper ends only the helper, not the test.
  void event(nlohmann::json command) {
    command["cmd"] = "event";
    ASSERT_TRUE(control(command).value("ok", false)) << command.dump();
  }
  void scenario(const char* name) { ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", name}}).value("ok", false)); }

  // Pairs of seed name and UTF-8 bytes, in gather order; the same list is both checked and written
  // out.
  std::vector<std::pair<QString, QByteArray>> m_seeds;
};

// How many parse functions read `text` without an error.
int readers(const QString& text) {
  int read = 0;
  for (const auto& [name, parse] : parse_entry_points::entryPoints()) {
    try {
      parse(text);
      ++read;
    } catch (const RecordParseError&) {
    }
  }
  return read;
}

}  // namespace

// Gathers answers across states in order: after initialization, at the home city, after the
// market-orders scenario, and at sea after a battle and a batch of events. It then checks that
// each seed is read and, on request, writes them.
TEST_F(SeedCorpusTest, RealAnswersOfTheStandInAreRecordsTheParsersRead) {
  auto& game = facade().Game;
  auto& inventory = facade().Inventory;
  auto& market = facade().Market;
  gather(
      QStringLiteral("login"),
      {{"initialize", [&] { return game.aInitialize(QStringLiteral("correct horse"), QStringLiteral("captain1")); }}});
  // The home city is fetched once and passed to every city-bound call in this state.
  const QString lake = game.gGetHomeCity();
  gather(QStringLiteral("lake"),
         {{"loop", [&] { return game.aLoop(); }},
          {"world", [&] { return game.gGetWorld(); }},
          {"inventory", [&] { return inventory.gGetInventoryView(lake); }},
          {"capacity", [&] { return inventory.gGetInventoryCapacity(lake); }},
          {"item-options", [&] { return market.mGetInventoryItemOptions(lake, QStringLiteral("salmon")); }},
          {"melds", [&] { return inventory.iGetMeldView(); }},
          {"auto-release", [&] { return inventory.getAutoReleaseSettings(); }},
          {"achievements", [&] { return game.gGetPlayerAchivementView(); }},
          {"shop", [&] { return facade().Shop.sGetShopView(); }},
          {"wallet", [&] { return facade().Wallet.wGetWalletView(); }},
          {"strings", [&] { return game.getJsonResource(QStringLiteral("strings/app_strings.json")); }}});

  scenario("market-orders");
  gather(QStringLiteral("market"),
         {{"view", [&] { return market.mGetMarketView(lake); }},
          {"items", [&] { return market.mGetMarketItemsView(lake, QStringLiteral("salmon")); }},
          {"gold-lottery", [&] { return market.mGetGoldLotteryItemsView(); }},
          {"stock", [&] { return market.mGetStockItemsView(); }},
          {"token-balance", [&] { return facade().Wallet.wGetTokenBalance(); }}});

  scenario("at-sea");
  // One battle for vehicle V1; the loop answer that follows carries the fight key used below.
  event({{"kind", "battle"},
         {"vehicle", "V1"},
         {"rounds", 4},
         {"sunk", {"pirate"}},
         {"spoils", {{{"code", "cod"}, {"quantity", 2}}}}});
  const QString battleLoop = game.aLoop();
  // A missing Content becomes an empty string, which nlohmann::json::parse rejects by throwing.
  // at() throws if vehicleInBattleEvent or fightKey is missing, so the test stops here when no
  // battle event arrives.
  const auto content = nlohmann::json::parse(aLoopFromJson(battleLoop)->Content.value_or(QString()).toStdString());
  const QString fight = QString::fromStdString(content.at("vehicleInBattleEvent").at("fightKey").get<std::string>());
  const QString home = game.gGetHomeCity();
  const QString boat = QStringLiteral("V1");
  // battleLoop is returned as it was read, so the kept seed is the very answer the fight key came
  // from.
  gather(QStringLiteral("sea"),
         {{"battle-loop", [&] { return battleLoop; }},
          {"fight-log", [&] { return game.getFightLogEntry(fight); }},
          {"combat-spoils", [&] { return game.gGetCombatSpoils(fight); }},
          {"world", [&] { return game.gGetWorld(); }},
          {"city-options", [&] { return game.gGetCityOptions(home); }},
          {"mine-options", [&] { return game.gGetFacilityOptions(home, QStringLiteral("mine")); }},
          {"research-items", [&] { return game.gGetAvailableResearchItems(home); }},
          {"factory-items", [&] { return game.gGetAvailabeFactoryItems(home); }},
          {"vehicle-options", [&] { return game.gGetVehicleOptions(boat); }},
          {"news", [&] { return game.gGetNewsFeed(); }},
          {"inventory", [&] { return inventory.gGetInventoryView(home); }}});

  // Each kind is sent with the same fields, and none of these events is read until the single loop
  // gathered at the end, so that one answer carries many events.
  for (const char* kind : {"achievement", "payment", "tier", "snack", "listing", "stock", "lottery"}) {
    event({{"kind", kind},
           {"code", "first-catch"},
           {"amount", 1000},
           {"xp", 5000},
           {"n", 2},
           {"message", "A merchant ship docked at BeachBar"},
           {"soundFile", ""}});
  }
  event({{"kind", "marketDelivery"}, {"eventName", "BOUGHT-BID"}, {"quantity", 3}});
  event({{"kind", "tokenDelivery"}, {"eventName", "GTF_SLP"}, {"assetLabel", "Pearl"}});
  event({{"kind", "chat"}, {"user", "SaltyPete"}, {"msg", "ahoy"}});
  gather(QStringLiteral("events"), {{"loop", [&] { return game.aLoop(); }}});

  // The lists above name 29 answers (1 + 11 + 5 + 11 + 1) before any content seeds; empty and
  // "null" answers are dropped, so a floor of 25 allows a few of them.
  ASSERT_GE(m_seeds.size(), 25u);
  for (const auto& [name, bytes] : m_seeds) {
    // The failure message shows the seed name and its first 300 bytes.
    EXPECT_GE(readers(QString::fromUtf8(bytes)), 1) << name.toStdString() << ": " << bytes.left(300).toStdString();
  }

  // Files are written only when the variable names a folder. Each seed becomes one file named
  // after it, replacing any earlier file, and a short write fails the test.
  const QString out = qEnvironmentVariable("BCR_FUZZ_CORPUS_OUT");
  if (out.isEmpty()) return;
  ASSERT_TRUE(QDir().mkpath(out));
  for (const auto& [name, bytes] : m_seeds) {
    QFile file(QDir(out).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.fileName().toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
}
