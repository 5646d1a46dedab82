#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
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
// account, wallet and address rows are tables of their own; the game data is
// one JSON document per player, written in one transaction per
// state-changing call; the chat keeps the newest lines of each room.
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
  SavedGame loadGame(std::int64_t playerId);
  // Saves the game data and appends `chat` in one transaction.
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
  void writeGame(std::int64_t playerId, const GameState& state, std::int64_t simTime);
  void writeChat(const std::vector<ChatLine>& lines);
  std::filesystem::path m_folder;
  SqliteDb m_db;
};

}  // namespace bcr
