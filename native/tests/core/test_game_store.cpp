#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/model/game_state.h"
#include "core/store/game_store.h"
#include "core/store/store_failure.h"

namespace {

using namespace bcr;
using nlohmann::json;

// A game saved by the first form of the store (one JSON document per player),
// with what it held: see native/tests/fixtures/store_v1/README.md.
const std::filesystem::path kFirstForm = std::filesystem::path(BCR_STORE_FIXTURES) / "store_v1";

json readJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// Runs one statement of its own on the database file and returns the first
// column of its first row as text ("" without a row).
std::string sqlValue(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
      out = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return out;
}

WalletTransaction transaction(std::int64_t id) {
  WalletTransaction tx;
  tx.id = id;
  tx.hash = std::string(64, 'c');
  tx.type = "RECEIVE";
  tx.value = 1000 + id;
  tx.date = 1'767'225'600 + id;
  return tx;
}

class GameStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_dir = std::filesystem::temp_directory_path() /
            ("bcr-store-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  std::filesystem::path database() const { return m_dir / "bcr.db"; }

  // The fixture's database copied into a private folder of the test.
  void copyFirstForm() {
    std::filesystem::create_directories(m_dir);
    std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all);
    std::filesystem::copy_file(kFirstForm / "bcr.db", database());
  }

  static AccountRecord account() {
    AccountRecord record;
    record.playerId = 1;
    record.userName = "StoreTester";
    record.verifier = {1, 2, 3};
    record.walletId = 1;
    record.sealedSeed = {4, 5, 6};
    return record;
  }

  // Every field of the saved state the fixture recorded reads back the same,
  // as today's game reads that state (earlier receipt words read as RECEIVE,
  // fields added since take their defaults); no transaction, order or item
  // is lost on the way.
  static void expectFixtureState(const GameState& state) {
    const json recorded = readJson(kFirstForm / "expected_state.json");
    const json expected = recorded.get<GameState>();
    const json loaded = state;
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(loaded.at(key), value) << key;
    for (const char* list : {"transactions", "orders", "inventories"}) {
      EXPECT_EQ(loaded.at(list).size(), recorded.at(list).size()) << list;
    }
  }

  std::filesystem::path m_dir;
};

TEST_F(GameStoreTest, AGameSavedByTheFirstFormOpensWithNothingLost) {
  copyFirstForm();
  const json session = readJson(kFirstForm / "expected_session.json");
  {
    GameStore store(m_dir);
    const std::optional<AccountRecord> stored = store.account();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->userName, session.at("userName"));
    EXPECT_EQ(store.addresses(stored->walletId), session.at("addresses").get<std::vector<std::string>>());
    const GameStore::SavedGame game = store.loadGame(stored->playerId);
    EXPECT_EQ(game.simTime, session.at("simTime"));
    expectFixtureState(game.state);
    std::vector<json> chat;
    for (const ChatLine& line : store.recentChat(session.at("chatRoom"), 200)) chat.push_back({line.user, line.msg});
    EXPECT_EQ(json(chat), session.at("chat"));
  }
  EXPECT_EQ(sqlValue(database(), "PRAGMA user_version"), std::to_string(GameStore::kSchemaVersion));
  EXPECT_NE(sqlValue(database(), "SELECT COUNT(*) FROM GAME_ROWS"), "0");
  EXPECT_EQ(sqlValue(database(), "SELECT COUNT(*) FROM GAME_STATE WHERE STATE LIKE '%\"hash\"%'"), "0")
      << "the transactions left the document";
  GameStore reopened(m_dir);
  expectFixtureState(reopened.loadGame(1).state);
}

// Only a save of an older form takes defaults for what it lacks, as it is
// brought up to the current form; what the migration writes then reads back
// as the current form, strictly.
TEST_F(GameStoreTest, AFirstFormGameLackingFieldsOpensWithTheirDefaults) {
  copyFirstForm();
  sqlValue(database(),
           "UPDATE GAME_STATE SET STATE = json_remove(STATE, '$.fishCaught', '$.vehicles[0].crewCount', "
           "'$.wallet.sentAway', '$.inventories[0].items[0].id') WHERE PLAYER_ID = 1");
  const GameState defaults;
  for (int open = 0; open < 2; ++open) {
    GameStore store(m_dir);
    const GameState state = store.loadGame(1).state;
    EXPECT_EQ(state.fishCaught, defaults.fishCaught);
    ASSERT_FALSE(state.vehicles.empty());
    EXPECT_EQ(state.vehicles[0].crewCount, VehicleState().crewCount);
    EXPECT_EQ(state.wallet.sentAway, defaults.wallet.sentAway);
    ASSERT_FALSE(state.inventories.empty());
    EXPECT_EQ(state.inventories[0].items.front().id, StoredItem().id);
    EXPECT_EQ(state.balanceSat, readJson(kFirstForm / "expected_state.json").at("balanceSat"));
  }
}

// A login checks the saved game, then loads it: it is read from the
// database once, unless it was saved since, by this store or by another
// program.
TEST_F(GameStoreTest, ALoadAfterACheckReadsTheGameOnceUnlessSavedSince) {
  GameState state;
  for (std::int64_t id = 1; id <= 40; ++id) state.transactions.push_back(transaction(id));
  GameStore store(m_dir);
  store.createAccount(account(), {"bchtest:address"}, state, 10);
  const std::size_t reads = store.gameReads();

  store.checkGame(1);
  GameStore::SavedGame game = store.loadGame(1);
  EXPECT_EQ(store.gameReads(), reads + 1);
  EXPECT_EQ(json(game.state), json(state));
  store.loadGame(1);
  EXPECT_EQ(store.gameReads(), reads + 2) << "a check is used once";

  store.checkGame(1);
  state.xp = 77;
  store.saveGame(1, state, 11);
  game = store.loadGame(1);
  EXPECT_EQ(store.gameReads(), reads + 4);
  EXPECT_EQ(game.state.xp, 77);

  store.checkGame(1);
  sqlValue(database(), "UPDATE GAME_STATE SET SIM_TIME = 99");
  game = store.loadGame(1);
  EXPECT_EQ(store.gameReads(), reads + 6);
  EXPECT_EQ(game.simTime, 99);
}

TEST_F(GameStoreTest, AMigrationThatFailsOnTheWayLeavesTheFirstFormWhole) {
  copyFirstForm();
  const std::string before = sqlValue(database(), "SELECT STATE FROM GAME_STATE WHERE PLAYER_ID = 1");
  // A second game that cannot be read, migrated after the first one.
  sqlValue(database(), "INSERT INTO GAME_STATE VALUES (2, '{\"transactions\": 7', 0)");
  EXPECT_THROW(GameStore{m_dir}, StoreFailure);
  EXPECT_EQ(sqlValue(database(), "PRAGMA user_version"), "0");
  EXPECT_EQ(sqlValue(database(), "SELECT COUNT(*) FROM sqlite_master WHERE name = 'GAME_ROWS'"), "0");
  EXPECT_EQ(sqlValue(database(), "SELECT STATE FROM GAME_STATE WHERE PLAYER_ID = 1"), before);
  sqlValue(database(), "DELETE FROM GAME_STATE WHERE PLAYER_ID = 2");
  GameStore store(m_dir);
  expectFixtureState(store.loadGame(1).state);
}

// The migration killed at one step of SQLite's work after another: each time
// the database opens afterwards in one form or the other, with nothing lost.
int g_stepsBeforeKill = 0;

int killAfterSteps(void*) {
  if (--g_stepsBeforeKill <= 0) std::raise(SIGKILL);
  return 0;
}

int watchEveryConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
  sqlite3_progress_handler(db, 20, killAfterSteps, nullptr);
  return SQLITE_OK;
}

TEST_F(GameStoreTest, AKillDuringTheMigrationLeavesTheOldOrTheNewForm) {
  std::vector<std::string> forms;
  for (const int steps : {1, 40, 150, 400, 1200, 4000, 20000}) {
    std::filesystem::remove_all(m_dir);
    copyFirstForm();
    EXPECT_EXIT(
        {
          g_stepsBeforeKill = steps;
          sqlite3_auto_extension(reinterpret_cast<void (*)()>(watchEveryConnection));
          GameStore store(m_dir);
          store.loadGame(1);
          std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "")
        << steps;
    forms.push_back(sqlValue(database(), "PRAGMA user_version"));
    GameStore store(m_dir);
    expectFixtureState(store.loadGame(1).state);
  }
  EXPECT_EQ(forms.front(), "0") << "killed before the migration was written";
  EXPECT_EQ(forms.back(), std::to_string(GameStore::kSchemaVersion)) << "killed after it";
}

TEST_F(GameStoreTest, ANewerFormIsRefusedAndLeftAsItIs) {
  copyFirstForm();
  sqlValue(database(), "PRAGMA user_version = 9");
  try {
    GameStore store(m_dir);
    FAIL() << "opened";
  } catch (const StoreFailure& failure) {
    EXPECT_EQ(failure.kind(), StoreFailure::Kind::Damaged);
  }
  EXPECT_EQ(sqlValue(database(), "PRAGMA user_version"), "9");
}

TEST_F(GameStoreTest, ASaveWritesOnlyTheChunksThatChanged) {
  GameState state;
  for (std::int64_t id = 1; id <= 1000; ++id) state.transactions.push_back(transaction(id));
  for (std::int64_t id = 1; id <= 300; ++id) {
    MarketOrder order;
    order.id = id;
    order.type = OrderType::TokenSell;
    state.orders.push_back(order);
  }
  GameStore store(m_dir);
  store.createAccount(account(), {"bchtest:address"}, state, 10);
  const std::string rows = sqlValue(database(), "SELECT COUNT(*) FROM GAME_ROWS");

  GameState next = state;
  next.transactions.push_back(transaction(1001));
  erase_if(next.orders, [](const MarketOrder& o) { return o.id == 150; });
  next.xp = 77;
  GameStore::GameSave save = store.prepareSave(1, next, 11);
  EXPECT_EQ(save.added.size(), 2u) << "the last chunk of transactions and the chunk of order 150";
  EXPECT_EQ(save.dropped.size(), 2u);
  store.write(save);
  store.saved(std::move(save));
  EXPECT_EQ(sqlValue(database(), "SELECT COUNT(*) FROM GAME_ROWS"), rows);

  const GameStore::GameSave unchanged = store.prepareSave(1, next, 12);
  EXPECT_TRUE(unchanged.added.empty());
  EXPECT_TRUE(unchanged.dropped.empty());

  GameStore reopened(m_dir);
  const GameStore::SavedGame loaded = reopened.loadGame(1);
  EXPECT_EQ(json(loaded.state), json(next));
  EXPECT_EQ(loaded.simTime, 11);
}

TEST_F(GameStoreTest, AFailedWriteIsWrittenWithTheNextSave) {
  GameState state;
  for (std::int64_t id = 1; id <= 100; ++id) state.transactions.push_back(transaction(id));
  GameStore store(m_dir);
  store.createAccount(account(), {"bchtest:address"}, state, 10);
  state.transactions.push_back(transaction(101));
  store.prepareSave(1, state, 11);  // prepared, never written
  state.transactions.push_back(transaction(102));
  store.saveGame(1, state, 12);
  GameStore reopened(m_dir);
  EXPECT_EQ(json(reopened.loadGame(1).state), json(state));
}

}  // namespace
