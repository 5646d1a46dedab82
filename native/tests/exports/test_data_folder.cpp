/*
 * Checks how the game treats its data folder and SQLite database under m_dir. On first start, and
 * again when loosened, the folder must be owner-only (0700) and the database files owner-only
 * (0600). A returning player whose folder or saved game cannot be used is refused at the
 * passphrase with one of three fixed messages. The DataFolder fixture supplies mode reading, SQL
 * edits made from outside on the closed database, and the exact expected texts. Each damaging test
 * logs in, has the control "reopen", spoils the data, then drives the exports and compares the
 * returned errorDescription with text().
 */
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "support/stand_in_test.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The player's files: who may read them, and what the player is told when
// they cannot be used.
class DataFolder : public StandInTest {
 public:
  // Keeps only the permission, set-id and sticky bits, so a directory whose st_mode is 040700
  // reads as 0700; a path that cannot be stat'ed yields 0, which never equals an expected mode, so
  // the comparison fails instead of the test crashing.
  static unsigned modeOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
  }

  const fs::path& folder() const { return m_dir; }
  // The database sits directly in the data folder; its "-wal" and "-shm" companions are formed by
  // appending those suffixes to this path's string.
  fs::path database() const { return m_dir / "bcr.db"; }

  // Runs SQL on the closed database from outside, as another program would.
  void change(const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The error text is copied before sqlite3_free releases it, so the message printed by the
    // final assertion stays readable; a null error pointer becomes an empty message.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    // An ASSERT inside a helper only returns from change(), so callers check HasFatalFailure()
    // afterwards to stop the test itself.
    ASSERT_EQ(rc, SQLITE_OK) << message;
  }

  void replaceDatabase(const std::string& bytes) {
    // The write-ahead log and shared-memory files are removed as well, so none left by the old
    // database is paired with the new bytes; fs::remove on a missing file just returns false.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(database().string() + suffix);
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the test goes on.
    std::ofstream(database(), std::ios::binary) << bytes;
  }

  // The three refusals a player can be shown; each maps to one fixed sentence in text().
  enum class Told { Damaged, NoAccess, Shared };

  // The sentences must match the game's output character for character, including the folder path
  // taken from m_dir, because the tests compare them with EXPECT_EQ.
  std::string text(Told told) const {
    const std::string where = m_dir.string();
    switch (told) {
      case Told::Damaged:
        return "Your saved game in " + where +
               " is damaged and cannot be read. Move that folder away and start the game again to begin a new game.";
      case Told::NoAccess:
        return "The game cannot open its data folder " + where +
               ". Check that the folder belongs to you and can be written, then start the game again.";
      case Told::Shared:
        return "The game keeps its data only in a folder of your own, and " + where +
               " is shared with other users. Set BCR_DATA_DIR to a folder of your own, then start the game again.";
    }
    // Reached only for a value outside the three enumerators.
    return "";
  }
};

TEST_F(DataFolder, OnlyThePlayerMayReadTheFilesFromTheFirstStart) {
  // With a zero umask, files and folders get whatever mode the program asks for, so the 0700 and
  // 0600 checked below must come from the game itself, not from the test process.
  const mode_t previous = ::umask(0);  // even a process that lets everyone read what it makes
  // Deleting the folder makes this a true first start: login() has to create the folder and
  // database from nothing.
  fs::remove_all(m_dir);
  login();
  // An M19 call and a loop() run before the modes are read; the checks below require all three
  // files (database, -wal and -shm) to exist by then.
  ASSERT_EQ(envelope(call("M19", "a line", "")).at("errorDescription"), "");
  loop();
  ::umask(previous);
  EXPECT_EQ(modeOf(m_dir), 0700u);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path file = database().string() + suffix;
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(modeOf(file), 0600u) << file;
  }
}

TEST_F(DataFolder, ALooserFolderAndDatabaseAreTightened) {
  login();
  control({{"cmd", "reopen"}});
  // Loosened to 0755 and 0644 while the database is closed, so the next start finds a group- and
  // world-readable folder and file.
  fs::permissions(m_dir, fs::perms(0755));
  fs::permissions(database(), fs::perms(0644));
  // The M90 call must answer FALSE and already have restored 0700 and 0600; the -wal and -shm
  // files are checked only after M14 and loop(), once they exist again.
  EXPECT_EQ(call("M90"), "FALSE");
  EXPECT_EQ(modeOf(m_dir), 0700u);
  EXPECT_EQ(modeOf(database()), 0600u);
  ASSERT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), "");
  loop();
  for (const char* suffix : {"-wal", "-shm"}) EXPECT_EQ(modeOf(database().string() + suffix), 0600u) << suffix;
}

// One way of spoiling the player's data: a case name, the change applied to the fixture after
// reopen, and the refusal it must produce.
struct Damage {
  const char* name;
  std::function<void(DataFolder&)> apply;
  DataFolder::Told told;
};

// gtest uses this to print a parameter, so failures show the case name instead of the raw bytes of
// the std::function.
void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class UnusableData : public DataFolder, public ::testing::WithParamInterface<Damage> {};

// A returning player whose data cannot be used sees the short form (no
// licence, no new-account fields) and, at the passphrase, what is wrong in
// words and where the folder is; never a parser's or SQLite's own text.
TEST_P(UnusableData, ThePlayerIsToldWhatIsWrongAndWhere) {
  login();
  control({{"cmd", "reopen"}});
  // ASSERT and GTEST_SKIP inside the lambda return only from the lambda, so the test body has to
  // check for both and stop itself.
  GetParam().apply(*this);
  if (HasFatalFailure() || IsSkipped()) return;
  const std::string expected = text(GetParam().told);
  EXPECT_EQ(call("M90"), "FALSE");
  // Two rounds confirm that the refusal repeats identically through both M13 and M14: a refused
  // first attempt must not leave anything that changes the second answer.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(envelope(call("M13", kPassphrase)).at("errorDescription"), expected);
    EXPECT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), expected);
  }
  // After four refused calls, the control's dump must still show no logged-in player.
  EXPECT_EQ(control({{"cmd", "dump"}}).at("loggedIn"), false);
}

using Told = DataFolder::Told;

// Each case name becomes the test-name suffix through the generator at the end, so the names must
// be unique valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableData,
    ::testing::Values(
        Damage{"NotADatabase", [](DataFolder& t) { t.replaceDatabase(std::string(4096, 'x')); }, Told::Damaged},
        Damage{"GameStateNotJson", [](DataFolder& t) { t.change("UPDATE GAME_STATE SET STATE = '{broken'"); },
               Told::Damaged},
        Damage{"GameStateOfTheWrongKinds",
               [](DataFolder& t) { t.change("UPDATE GAME_STATE SET STATE = '{\"xp\":\"lots\"}'"); }, Told::Damaged},
        Damage{"GameStateMissing", [](DataFolder& t) { t.change("DELETE FROM GAME_STATE"); }, Told::Damaged},
        Damage{"WalletMissing", [](DataFolder& t) { t.change("DELETE FROM PUBLIC_ADDR; DELETE FROM WALLET"); },
               Told::Damaged},
        Damage{"RecoveryWordsChanged", [](DataFolder& t) { t.change("UPDATE WALLET SET BIP_39_SEED = zeroblob(64)"); },
               Told::Damaged},
        Damage{"FolderIsAFile",
               [](DataFolder& t) {
                 // The folder and everything in it is removed and a regular file takes its path,
                 // so the game finds something that exists but is not a directory.
                 fs::remove_all(t.folder());
                 std::ofstream(t.folder()) << "not a folder";
               },
               Told::NoAccess},
        Damage{"FolderSharedByAll", [](DataFolder& t) { fs::permissions(t.folder(), fs::perms(01777)); }, Told::Shared},
        Damage{"FolderOfAnotherUser",
               [](DataFolder& t) {
                 // Only root can give a directory away; without root the case is skipped, and the
                 // test body sees that through IsSkipped().
                 if (::geteuid() != 0) GTEST_SKIP() << "handing a folder to another user needs root";
                 // Hands the folder to a different numeric user and group, so it no longer belongs
                 // to the player running the game.
                 ASSERT_EQ(::chown(t.folder().c_str(), 65534, 65534), 0);
               },
               Told::Shared}),
    [](const auto& info) { return std::string(info.param.name); });

// A saved game damaged into other valid JSON, in its document or in one of
// its pieces (a bit flipped in a key, a hand edit), is not loaded with
// defaults in place of what it held: the login reports it as damaged and
// nothing is written over it, also by the commands that follow.
struct SaveDamage {
  const char* name;
  // An UPDATE or DELETE run through change(); most cases use SQLite's JSON functions, so one key
  // changes while the rest stays valid JSON.
  const char* sql;
};

void PrintTo(const SaveDamage& d, std::ostream* out) { *out << d.name; }

// Adds a reader of the saved game, so a test can compare the stored rows before damage, after
// damage and after the refused commands.
class DamagedSave : public DataFolder, public ::testing::WithParamInterface<SaveDamage> {
 protected:
  // Every row of the game data, as text.
  std::string storedGame() {
    std::string rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
    // Each row becomes one line with its fields joined by ':', ordered by key, so two reads of
    // unchanged data give identical strings.
    for (const char* sql : {"SELECT PLAYER_ID || ':' || SIM_TIME || ':' || STATE FROM GAME_STATE ORDER BY PLAYER_ID",
                            "SELECT ID || ':' || PLAYER_ID || ':' || ROWS FROM GAME_ROWS ORDER BY ID"}) {
      sqlite3_stmt* statement = nullptr;
      EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), SQLITE_OK);
      while (sqlite3_step(statement) == SQLITE_ROW) {
        rows += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        rows += '\n';
      }
      sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
  }
};

// The pieces of the stored lists, told apart by their keys.
#define BCR_ITEMS_PIECE "(SELECT MIN(ID) FROM GAME_ROWS WHERE ROWS LIKE '[{\"code\":%')"
// Like the items piece above it, each macro is a subquery that picks the lowest id among GAME_ROWS
// rows whose text matches the pattern; it is spliced after "WHERE ID = " by string-literal
// concatenation.
#define BCR_TRANSACTIONS_PIECE "(SELECT MIN(ID) FROM GAME_ROWS WHERE ROWS LIKE '%\"hash\"%\"tokenTicker\"%')"
#define BCR_ORDERS_PIECE "(SELECT MIN(ID) FROM GAME_ROWS WHERE ROWS LIKE '%\"assetCode\"%')"

TEST_P(DamagedSave, IsReportedAndNothingIsWrittenOverIt) {
  login();
  // Both scenarios must load, so the stored game holds the vehicles, stores and list pieces that
  // the cases' SQL reaches into.
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "at-sea"}}).value("ok", false));
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "market-branches"}}).value("ok", false));
  control({{"cmd", "reopen"}});
  // Read after reopen, so it shows what the game left in the file.
  const std::string before = storedGame();
  change(GetParam().sql);
  if (HasFatalFailure()) return;
  const std::string damaged = storedGame();
  // Stops cases whose SQL matched no row or key: without a real change, the refusals below would
  // not be testing damage.
  ASSERT_NE(damaged, before) << "the damage changed nothing";
  const std::string expected = text(Told::Damaged);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(envelope(call("M13", kPassphrase)).at("errorDescription"), expected);
    EXPECT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), expected);
    // Further calls made while refused; the final comparison shows they wrote nothing either.
    call("M15");
    call("M6", call("M8"), "1000");
  }
  EXPECT_EQ(control({{"cmd", "dump"}}).at("loggedIn"), false);
  // Reopened so the last read sees the file with the game's connection closed; it must equal the
  // damaged version exactly.
  control({{"cmd", "reopen"}});
  EXPECT_EQ(storedGame(), damaged);
}

// Four groups of damage: renamed, missing or unknown keys and lists; negative amounts; item, store
// or profession codes the game does not know; and values of the wrong JSON type. Each must be
// reported instead of replaced with defaults.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSave,
    ::testing::Values(
        SaveDamage{"RenamedKey", "UPDATE GAME_STATE SET STATE = replace(STATE, '\"balanceSat\"', '\"balanceSbt\"')"},
        SaveDamage{"RenamedKeyOfABoat",
                   "UPDATE GAME_STATE SET STATE = json_remove(json_set(STATE, '$.vehicles[0].crewCounu', "
                   "json_extract(STATE, '$.vehicles[0].crewCount')), '$.vehicles[0].crewCount')"},
        SaveDamage{"RenamedKeyOfAStore",
                   "UPDATE GAME_STATE SET STATE = json_remove(json_set(STATE, '$.inventories[1].codd', "
                   "json_extract(STATE, '$.inventories[1].code')), '$.inventories[1].code')"},
        SaveDamage{"RenamedKeyInAPiece",
                   "UPDATE GAME_ROWS SET ROWS = replace(ROWS, '\"quantity\"', '\"quantitx\"') "
                   "WHERE ID = " BCR_ITEMS_PIECE},
        SaveDamage{"MissingKey", "UPDATE GAME_STATE SET STATE = json_remove(STATE, '$.fishCaught')"},
        SaveDamage{"MissingKeyInAPiece",
                   "UPDATE GAME_ROWS SET ROWS = json_remove(ROWS, '$[0].value') WHERE ID = " BCR_TRANSACTIONS_PIECE},
        SaveDamage{"UnknownKey", "UPDATE GAME_STATE SET STATE = json_set(STATE, '$.bonusSat', 5)"},
        SaveDamage{"UnknownKeyInAPiece",
                   "UPDATE GAME_ROWS SET ROWS = json_set(ROWS, '$[0].note', 'x') WHERE ID = " BCR_ORDERS_PIECE},
        SaveDamage{"UnknownStoredList",
                   "UPDATE GAME_STATE SET STATE = json_set(STATE, '$.storedLists.\"/tokens\"', json('[]'))"},
        SaveDamage{"StoredListNotNamed",
                   "UPDATE GAME_STATE SET STATE = json_remove(STATE, '$.storedLists.\"/orders\"')"},
        SaveDamage{"NegativeBalance", "UPDATE GAME_STATE SET STATE = json_set(STATE, '$.balanceSat', -5)"},
        SaveDamage{"NegativeQuantity",
                   "UPDATE GAME_ROWS SET ROWS = json_set(ROWS, '$[0].quantity', -3) WHERE ID = " BCR_ITEMS_PIECE},
        SaveDamage{"NegativeOre", "UPDATE GAME_STATE SET STATE = json_set(STATE, '$.ores.fe', -1)"},
        SaveDamage{"UnknownItem",
                   "UPDATE GAME_ROWS SET ROWS = json_set(ROWS, '$[0].code', 'salmoo') WHERE ID = " BCR_ITEMS_PIECE},
        SaveDamage{"UnknownStore", "UPDATE GAME_STATE SET STATE = json_set(STATE, '$.inventories[0].code', '')"},
        SaveDamage{"UnknownProfession", "UPDATE GAME_STATE SET STATE = json_set(STATE, '$.profession', 'SAILOR')"},
        SaveDamage{"TextForANumber", "UPDATE GAME_STATE SET STATE = json_set(STATE, '$.xp', '12')"},
        SaveDamage{"FractionForAWholeNumber", "UPDATE GAME_STATE SET STATE = json_set(STATE, '$.xp', 1.5)"},
        SaveDamage{"TruthForANumber",
                   "UPDATE GAME_ROWS SET ROWS = json_set(ROWS, '$[0].value', json('true')) "
                   "WHERE ID = " BCR_TRANSACTIONS_PIECE},
        SaveDamage{"NullForAText", "UPDATE GAME_STATE SET STATE = json_set(STATE, '$.home', json('null'))"}),
    [](const auto& info) { return std::string(info.param.name); });

#undef BCR_ITEMS_PIECE
#undef BCR_TRANSACTIONS_PIECE
#undef BCR_ORDERS_PIECE

// The login reuses the game its check read only while nothing changed it:
// damage done between the two is still found.
TEST_F(DataFolder, DamageAfterThePassedCheckIsFoundAtTheLogin) {
  login();
  control({{"cmd", "reopen"}});
  // A successful M13 is the passed check; the damage made between it and M14 must not be missed by
  // reusing what M13 read.
  ASSERT_EQ(envelope(call("M13", kPassphrase)).at("errorDescription"), "");
  change("UPDATE GAME_STATE SET STATE = json_set(STATE, '$.balanceSat', -5)");
  EXPECT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), text(Told::Damaged));
  EXPECT_EQ(control({{"cmd", "dump"}}).at("loggedIn"), false);
}

TEST_F(DataFolder, AWrongPassphraseIsStillOnlyAWrongPassphrase) {
  login();
  control({{"cmd", "reopen"}});
  change("UPDATE GAME_STATE SET STATE = '{broken'");
  // A broken game state does not change the answer to a wrong passphrase: the plain
  // wrong-passphrase text is expected, not the damage message.
  EXPECT_EQ(envelope(call("M13", "not the passphrase")).at("errorDescription"), "Wrong passphrase.");
}

}  // namespace
