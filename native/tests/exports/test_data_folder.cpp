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
  static unsigned modeOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 07777;
  }

  const fs::path& folder() const { return m_dir; }
  fs::path database() const { return m_dir / "bcr.db"; }

  // Runs SQL on the closed database from outside, as another program would.
  void change(const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
  }

  void replaceDatabase(const std::string& bytes) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(database().string() + suffix);
    std::ofstream(database(), std::ios::binary) << bytes;
  }

  enum class Told { Damaged, NoAccess, Shared };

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
    return "";
  }
};

TEST_F(DataFolder, OnlyThePlayerMayReadTheFilesFromTheFirstStart) {
  const mode_t previous = ::umask(0);  // even a process that lets everyone read what it makes
  fs::remove_all(m_dir);
  login();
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
  fs::permissions(m_dir, fs::perms(0755));
  fs::permissions(database(), fs::perms(0644));
  EXPECT_EQ(call("M90"), "FALSE");
  EXPECT_EQ(modeOf(m_dir), 0700u);
  EXPECT_EQ(modeOf(database()), 0600u);
  ASSERT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), "");
  loop();
  for (const char* suffix : {"-wal", "-shm"}) EXPECT_EQ(modeOf(database().string() + suffix), 0600u) << suffix;
}

struct Damage {
  const char* name;
  std::function<void(DataFolder&)> apply;
  DataFolder::Told told;
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class UnusableData : public DataFolder, public ::testing::WithParamInterface<Damage> {};

// A returning player whose data cannot be used sees the short form (no
// licence, no new-account fields) and, at the passphrase, what is wrong in
// words and where the folder is; never a parser's or SQLite's own text.
TEST_P(UnusableData, ThePlayerIsToldWhatIsWrongAndWhere) {
  login();
  control({{"cmd", "reopen"}});
  GetParam().apply(*this);
  if (HasFatalFailure() || IsSkipped()) return;
  const std::string expected = text(GetParam().told);
  EXPECT_EQ(call("M90"), "FALSE");
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(envelope(call("M13", kPassphrase)).at("errorDescription"), expected);
    EXPECT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), expected);
  }
  EXPECT_EQ(control({{"cmd", "dump"}}).at("loggedIn"), false);
}

using Told = DataFolder::Told;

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
                 fs::remove_all(t.folder());
                 std::ofstream(t.folder()) << "not a folder";
               },
               Told::NoAccess},
        Damage{"FolderSharedByAll", [](DataFolder& t) { fs::permissions(t.folder(), fs::perms(01777)); }, Told::Shared},
        Damage{"FolderOfAnotherUser",
               [](DataFolder& t) {
                 if (::geteuid() != 0) GTEST_SKIP() << "handing a folder to another user needs root";
                 ASSERT_EQ(::chown(t.folder().c_str(), 65534, 65534), 0);
               },
               Told::Shared}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataFolder, AWrongPassphraseIsStillOnlyAWrongPassphrase) {
  login();
  control({{"cmd", "reopen"}});
  change("UPDATE GAME_STATE SET STATE = '{broken'");
  EXPECT_EQ(envelope(call("M13", "not the passphrase")).at("errorDescription"), "Wrong passphrase.");
}

}  // namespace
