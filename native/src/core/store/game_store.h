#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/secrets.h"
#include "core/model/event_queue.h"
#include "core/model/game_state.h"
#include "core/store/sqlite_db.h"

namespace bcr {

// The stored account: what is needed to check a passphrase and unseal the seed.
struct AccountRecord {
  std::int64_t playerId = 0;
  std::string userName;
  secrets::Salt salt{};
  secrets::KdfParams params;
  std::vector<unsigned char> verifier;
  std::int64_t walletId = 0;
  std::vector<unsigned char> sealedSeed;
};

// The player's database "bcr.db" (SQLite, WAL) in the data folder. The
// account, wallet and address rows are tables of their own. The game data is
// saved in one transaction per state-changing call as a JSON document per
// player (GAME_STATE) and, for the lists that grow with the player's history
// (stored_lists.h), one row per chunk of such a list (GAME_ROWS): a save
// writes the document and the chunks that changed since the last save, and
// deletes the chunks no longer in the game. The chat keeps the newest lines of
// each room.
//
// The database carries its schema version (PRAGMA user_version); one saved by
// an older version is brought up to this one when it is opened, in one
// transaction, so a failure or a kill on the way leaves the old form whole.
//
// The folder is kept 0700 and the database with its WAL files 0600. Opening
// and every read of the login path throw a StoreFailure that tells the player
// what is wrong and where the folder is.
class GameStore {
 public:
  static constexpr std::size_t kChatLinesPerRoom = 200;
  // Rooms with stored lines; a new room beyond this pushes out the room
  // whose newest line is the oldest.
  static constexpr std::size_t kChatRooms = 100;
  // The form the game data is saved in: 1 kept it as one JSON document per
  // player (a database of that form reads 0), 2 keeps the stored lists in
  // rows of their own.
  static constexpr int kSchemaVersion = 2;

  explicit GameStore(const std::filesystem::path& dataDir);

  bool hasAccount();
  // The account, or nothing before the first one; a StoreFailure when the
  // stored rows do not read back.
  std::optional<AccountRecord> account();
  // Creates account, wallet, first addresses and game data in one transaction.
  void createAccount(const AccountRecord& account, const std::vector<std::string>& addresses, const GameState& state,
                     std::int64_t simTime);

  std::vector<std::string> addresses(std::int64_t walletId);
  void addAddress(std::int64_t walletId, const std::string& address);

  struct SavedGame {
    GameState state;
    std::int64_t simTime = 0;
  };
  // The saved game. A save of this form is read as this form writes it: a
  // key missing or unknown, a value of another kind or out of its range, or a
  // code the game does not know is a StoreFailure (damaged), and nothing is
  // written. Only a save of an older form takes defaults, while it is brought
  // up to this one. The game checkGame() kept is taken when nothing was
  // saved since, by this store or another program; else it is read now.
  SavedGame loadGame(std::int64_t playerId);
  // Reads the saved game as loadGame() does, to report a damaged one early
  // (the login's check), and keeps it for the loadGame() that follows: a
  // login reads the game once.
  void checkGame(std::int64_t playerId);
  // How many times the game data was read from the database.
  std::size_t gameReads() const { return m_gameReads; }

  // A save in three steps, so that the disk write can run while others read
  // the game: prepareSave() (under the core's lock) turns the game data into
  // the rows that changed, write() puts them on disk in one transaction (no
  // game data is read), saved() then records what the database holds.
  struct GameSave {
    std::int64_t playerId = 0;
    std::int64_t simTime = 0;
    std::string document;  // the game data, its stored lists named by chunk ids
    std::vector<std::pair<std::shared_ptr<const void>, std::int64_t>> chunks;  // the chunks added, with their ids
    std::vector<std::pair<std::int64_t, std::string>> added;                   // new chunk rows: id, JSON array
    std::vector<std::int64_t> dropped;                                         // chunk rows no longer in the game
    std::vector<ChatLine> chat;
  };
  GameSave prepareSave(std::int64_t playerId, const GameState& state, std::int64_t simTime,
                       std::vector<ChatLine> chat = {});
  // Throws a StoreFailure and leaves the database as it was when the write
  // fails.
  void write(const GameSave& save);
  void saved(GameSave&& save);
  // The three steps at once: saves the game data and appends `chat` in one
  // transaction.
  void saveGame(std::int64_t playerId, const GameState& state, std::int64_t simTime,
                const std::vector<ChatLine>& chat = {});

  // Appends chat lines in one transaction, keeping the newest lines per room.
  void appendChat(const std::vector<ChatLine>& lines);
  // The newest `limit` lines of `room`, oldest first.
  std::vector<ChatLine> recentChat(const std::string& room, std::size_t limit);
  std::size_t chatRoomCount();

 private:
  void writeAccount(const AccountRecord& account, const std::vector<std::string>& addresses, const GameState& state,
                    std::int64_t simTime);
  // The form a save was read in: this one, read strictly, or an older one
  // brought up to it, whose missing fields take their defaults.
  enum class Form { Current, Older };
  // The game checkGame() read, with the database's data version then.
  struct CheckedGame {
    std::int64_t playerId = 0;
    std::int64_t dataVersion = 0;
    SavedGame game;
  };

  void upgrade();
  GameState readGame(std::int64_t playerId, std::int64_t& simTime, Form form);
  std::int64_t dataVersion();
  void writeRows(const GameSave& save);
  void writeChat(const std::vector<ChatLine>& lines);
  std::filesystem::path m_folder;
  SqliteDb m_db;
  // The chunks the database holds, by row id: a chunk of the game data that
  // is one of these (the same piece, not a copy) is not written again.
  std::unordered_map<std::int64_t, std::shared_ptr<const void>> m_saved;
  std::int64_t m_nextChunkId = 1;
  std::size_t m_gameReads = 0;
  std::optional<CheckedGame> m_checked;
};

}  // namespace bcr
