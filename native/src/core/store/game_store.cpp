#include "core/store/game_store.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "core/base/data_dir.h"
#include "core/model/saved_checks.h"
#include "core/model/stored_lists.h"
#include "core/store/store_failure.h"

namespace bcr {

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS ACCOUNT (
  PLAYER_ID INTEGER PRIMARY KEY,
  USER_NAME TEXT NOT NULL,
  KDF_SALT BLOB NOT NULL,
  KDF_OPS INTEGER NOT NULL,
  KDF_MEM INTEGER NOT NULL,
  VERIFIER BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS WALLET (
  ID INTEGER PRIMARY KEY,
  PLAYER_ID INTEGER NOT NULL REFERENCES ACCOUNT(PLAYER_ID),
  BIP_39_SEED BLOB NOT NULL);
CREATE TABLE IF NOT EXISTS PUBLIC_ADDR (
  ID INTEGER PRIMARY KEY,
  WALLET_ID INTEGER NOT NULL REFERENCES WALLET(ID),
  BCH_ADDR TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS GAME_STATE (
  PLAYER_ID INTEGER PRIMARY KEY REFERENCES ACCOUNT(PLAYER_ID),
  STATE TEXT NOT NULL,
  SIM_TIME INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS CHAT_LINE (
  ID INTEGER PRIMARY KEY,
  ROOM TEXT NOT NULL,
  TIME INTEGER NOT NULL,
  USER_NAME TEXT NOT NULL,
  MSG TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS CHAT_LINE_BY_ROOM ON CHAT_LINE (ROOM, ID);
CREATE TABLE IF NOT EXISTS GAME_ROWS (
  ID INTEGER PRIMARY KEY,
  PLAYER_ID INTEGER NOT NULL REFERENCES ACCOUNT(PLAYER_ID),
  ROWS TEXT NOT NULL);
)sql";

// Where the saved document names the chunks of each stored list.
constexpr const char* kStoredLists = "storedLists";

using nlohmann::json;

// A list of chunk ids as the document keeps it: a run of consecutive ids as
// [first, last], any other id as itself (a long list is mostly runs).
json chunkIdRuns(const std::vector<std::int64_t>& ids) {
  json out = json::array();
  for (std::size_t i = 0; i < ids.size();) {
    std::size_t last = i;
    while (last + 1 < ids.size() && ids[last + 1] == ids[last] + 1) ++last;
    out.push_back(last > i ? json::array({ids[i], ids[last]}) : json(ids[i]));
    i = last + 1;
  }
  return out;
}

std::vector<std::int64_t> chunkIdsOf(const json& runs) {
  std::vector<std::int64_t> ids;
  for (const json& run : runs) {
    if (!run.is_array()) {
      ids.push_back(run.get<std::int64_t>());
      continue;
    }
    const auto first = run.at(0).get<std::int64_t>();
    const auto last = run.at(1).get<std::int64_t>();
    if (last < first || last - first > 100'000'000) throw std::invalid_argument("bad chunk id run");
    for (std::int64_t id = first; id <= last; ++id) ids.push_back(id);
  }
  return ids;
}

// The data folder made private and the database file in it created 0600
// before SQLite opens it; SQLite gives its WAL and shared-memory files the
// database file's mode, and leftovers of an older run are tightened here.
std::filesystem::path privateDatabase(const std::filesystem::path& dir) {
  if (private_files::makePrivateFolder(dir) == private_files::Folder::Shared) {
    throw StoreFailure(StoreFailure::Kind::SharedFolder, dir);
  }
  const std::filesystem::path file = dir / "bcr.db";
  private_files::makePrivateFile(file, true);
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    private_files::makePrivateFile(file.string() + suffix, false);
  }
  return file;
}

// Runs a read of the login path; any failure becomes the StoreFailure that
// tells the player about the folder.
template <typename Read>
auto reading(const std::filesystem::path& folder, Read&& read) {
  try {
    return read();
  } catch (...) {
    StoreFailure::rethrowFor(folder);
  }
}

// Runs a write during play. The database or the disk failing is told as the
// login's failures are, in the player's words with the folder; the
// transaction is rolled back by then. Anything else is the library's own fault
// and stays what it is.
template <typename Write>
void writing(const std::filesystem::path& folder, Write&& write) {
  try {
    write();
  } catch (const SqliteError&) {
    StoreFailure::rethrowFor(folder);
  } catch (const std::system_error&) {
    StoreFailure::rethrowFor(folder);
  }
}

}  // namespace

GameStore::GameStore(const std::filesystem::path& dataDir) try : m_folder(dataDir), m_db(privateDatabase(dataDir)) {
  m_db.execute("PRAGMA journal_mode=WAL");
  m_db.execute("PRAGMA synchronous=NORMAL");
  m_db.execute("PRAGMA foreign_keys=ON");
  upgrade();
} catch (...) {
  StoreFailure::rethrowFor(dataDir);
}

// Brings a database of an older form (or a new, empty one) to the current
// form in one transaction: the game data of each player is read as that
// form saved it and saved again in rows. A newer form than this build knows
// is not touched: it reads as damaged.
void GameStore::upgrade() {
  SqliteStatement version(m_db, "PRAGMA user_version");
  const std::int64_t found = version.step() ? version.intColumn(0) : 0;
  if (found > kSchemaVersion) throw StoreFailure(StoreFailure::Kind::Damaged, m_folder);
  if (found < kSchemaVersion) {
    SqliteTransaction transaction(m_db);
    m_db.execute(kSchema);
    std::vector<std::int64_t> players;
    SqliteStatement games(m_db, "SELECT PLAYER_ID FROM GAME_STATE ORDER BY PLAYER_ID");
    while (games.step()) players.push_back(games.intColumn(0));
    for (const std::int64_t player : players) {
      std::int64_t simTime = 0;
      const GameState state = readGame(player, simTime, Form::Older);
      writeRows(prepareSave(player, state, simTime));
    }
    static_assert(kSchemaVersion == 2, "the statement below names the version");
    m_db.execute("PRAGMA user_version = 2");
    transaction.commit();
    m_saved.clear();
  }
  SqliteStatement last(m_db, "SELECT COALESCE(MAX(ID), 0) FROM GAME_ROWS");
  m_nextChunkId = (last.step() ? last.intColumn(0) : 0) + 1;
}

bool GameStore::hasAccount() {
  return reading(m_folder, [&] {
    SqliteStatement query(m_db, "SELECT COUNT(*) FROM ACCOUNT");
    return query.step() && query.intColumn(0) > 0;
  });
}

std::optional<AccountRecord> GameStore::account() {
  return reading(m_folder, [&]() -> std::optional<AccountRecord> {
    SqliteStatement query(m_db,
                          "SELECT ACCOUNT.PLAYER_ID, USER_NAME, KDF_SALT, "
                          "KDF_OPS, KDF_MEM, VERIFIER, WALLET.ID, "
                          "WALLET.BIP_39_SEED FROM ACCOUNT JOIN WALLET ON "
                          "WALLET.PLAYER_ID = ACCOUNT.PLAYER_ID "
                          "ORDER BY ACCOUNT.PLAYER_ID, WALLET.ID LIMIT 1");
    if (!query.step()) {
      // An account without its wallet is a damaged store, not a first run.
      if (hasAccount()) throw StoreFailure(StoreFailure::Kind::Damaged, m_folder);
      return std::nullopt;
    }
    AccountRecord record;
    record.playerId = query.intColumn(0);
    record.userName = query.textColumn(1);
    const auto salt = query.blobColumn(2);
    if (salt.size() != record.salt.size()) throw StoreFailure(StoreFailure::Kind::Damaged, m_folder);
    std::copy(salt.begin(), salt.end(), record.salt.begin());
    record.params = {static_cast<std::uint64_t>(query.intColumn(3)), static_cast<std::uint64_t>(query.intColumn(4))};
    record.verifier = query.blobColumn(5);
    record.walletId = query.intColumn(6);
    record.sealedSeed = query.blobColumn(7);
    return record;
  });
}

void GameStore::createAccount(const AccountRecord& account, const std::vector<std::string>& addresses,
                              const GameState& state, std::int64_t simTime) {
  reading(m_folder, [&] { writeAccount(account, addresses, state, simTime); });
}

void GameStore::writeAccount(const AccountRecord& account, const std::vector<std::string>& addresses,
                             const GameState& state, std::int64_t simTime) {
  SqliteTransaction transaction(m_db);
  SqliteStatement(m_db, "INSERT INTO ACCOUNT VALUES (?, ?, ?, ?, ?, ?)")
      .bind(1, account.playerId)
      .bind(2, account.userName)
      .bindBlob(3, std::vector<unsigned char>(account.salt.begin(), account.salt.end()))
      .bind(4, static_cast<std::int64_t>(account.params.opsLimit))
      .bind(5, static_cast<std::int64_t>(account.params.memLimit))
      .bindBlob(6, account.verifier)
      .run();
  SqliteStatement(m_db, "INSERT INTO WALLET VALUES (?, ?, ?)")
      .bind(1, account.walletId)
      .bind(2, account.playerId)
      .bindBlob(3, account.sealedSeed)
      .run();
  for (const auto& address : addresses) {
    SqliteStatement(m_db, "INSERT INTO PUBLIC_ADDR (WALLET_ID, BCH_ADDR) VALUES (?, ?)")
        .bind(1, account.walletId)
        .bind(2, address)
        .run();
  }
  GameSave save = prepareSave(account.playerId, state, simTime);
  writeRows(save);
  transaction.commit();
  saved(std::move(save));
}

std::vector<std::string> GameStore::addresses(std::int64_t walletId) {
  return reading(m_folder, [&] {
    SqliteStatement query(m_db, "SELECT BCH_ADDR FROM PUBLIC_ADDR WHERE WALLET_ID = ? ORDER BY ID");
    query.bind(1, walletId);
    std::vector<std::string> out;
    while (query.step()) out.push_back(query.textColumn(0));
    return out;
  });
}

void GameStore::addAddress(std::int64_t walletId, const std::string& address) {
  SqliteTransaction transaction(m_db);
  SqliteStatement(m_db, "INSERT INTO PUBLIC_ADDR (WALLET_ID, BCH_ADDR) VALUES (?, ?)")
      .bind(1, walletId)
      .bind(2, address)
      .run();
  transaction.commit();
}

GameStore::SavedGame GameStore::loadGame(std::int64_t playerId) {
  return reading(m_folder, [&] {
    std::optional<CheckedGame> checked = std::exchange(m_checked, std::nullopt);
    if (checked && checked->playerId == playerId && checked->dataVersion == dataVersion()) {
      return std::move(checked->game);
    }
    m_saved.clear();
    SavedGame game;
    game.state = readGame(playerId, game.simTime, Form::Current);
    return game;
  });
}

void GameStore::checkGame(std::int64_t playerId) {
  const std::int64_t version = reading(m_folder, [&] { return dataVersion(); });  // before: a later change is seen
  SavedGame game = loadGame(playerId);
  m_checked = CheckedGame{playerId, version, std::move(game)};
}

// Changes only when another connection (another program) commits to the
// database; this one's saves go through saved(), which drops the checked game.
std::int64_t GameStore::dataVersion() {
  SqliteStatement query(m_db, "PRAGMA data_version");
  return query.step() ? query.intColumn(0) : 0;
}

namespace {

// Whether the document reads back as the game writes it. The way to sea is
// written as the rule answers it and never read, so an earlier build's
// stored answer may differ from today's rule without the save being damaged;
// it must still be there, as a truth value.
bool sameAsWritten(const GameState& state, const json& document) {
  json written = state;
  const auto stored = document.find("canGoToSea");
  if (stored == document.end() || !stored->is_boolean()) return false;
  written["canGoToSea"] = *stored;
  return written == document;
}

}  // namespace

// The game data as saved: the document, and the rows of the chunks it names,
// which become the chunks the database is known to hold. A stored list the
// document does not name by chunks is read from the document itself (the
// first form kept every list there).
//
// A save of the current form must read back as exactly what it was written
// from: the document and each chunk are written again from what was read and
// compared with what is stored, so that a key renamed, dropped or added, or
// a value that reads as another (1.5 as 1, true as 1) is found, at every
// depth; the stored lists must all be named by chunks. Either form is then
// checked for amounts below zero and unknown codes (saved_checks.h).
GameState GameStore::readGame(std::int64_t playerId, std::int64_t& simTime, Form form) {
  ++m_gameReads;
  const bool strict = form == Form::Current;
  const auto damaged = [&] { return StoreFailure(StoreFailure::Kind::Damaged, m_folder); };
  SqliteStatement query(m_db, "SELECT STATE, SIM_TIME FROM GAME_STATE WHERE PLAYER_ID = ?");
  query.bind(1, playerId);
  if (!query.step()) throw damaged();
  json document = json::parse(query.textColumn(0));
  simTime = query.intColumn(1);
  GameState state = document.get<GameState>();
  if (!document.contains(kStoredLists)) {
    if (strict) throw damaged();
    checkSavedGame(state);
    return state;
  }
  const json lists = std::move(document.at(kStoredLists));
  document.erase(kStoredLists);
  if (strict && (!lists.is_object() || !sameAsWritten(state, document))) throw damaged();
  SqliteStatement rows(m_db, "SELECT ROWS FROM GAME_ROWS WHERE ID = ? AND PLAYER_ID = ?");
  std::size_t named = 0;
  forEachStoredList(state, [&](const std::string& place, auto& list) {
    using List = std::decay_t<decltype(list)>;
    if (!lists.contains(place)) {
      if (strict) throw damaged();
      return;
    }
    if (strict && !list.empty()) throw damaged();
    ++named;
    const std::vector<std::int64_t> ids = chunkIdsOf(lists.at(place));
    if (strict && chunkIdRuns(ids) != lists.at(place)) throw damaged();
    std::vector<typename List::ChunkPtr> chunks;
    for (const std::int64_t id : ids) {
      if (!rows.reset().bind(1, id).bind(2, playerId).step()) throw damaged();
      const json stored = json::parse(rows.textColumn(0));
      auto chunk = std::make_shared<typename List::Chunk>();
      chunk->rows = stored.get<std::vector<typename List::value_type>>();
      if (strict && json(chunk->rows) != stored) throw damaged();
      chunk->id = id;
      m_saved[chunk->id] = chunk;
      chunks.push_back(std::move(chunk));
    }
    list.adopt(std::move(chunks));
  });
  if (strict && named != lists.size()) throw damaged();
  checkSavedGame(state);
  return state;
}

// The document is the game data with its stored lists left empty and named
// by chunk ids instead; a chunk that is not the very one saved under its id
// is new (a chunk changes only as a copy) and gets a new id and row.
GameStore::GameSave GameStore::prepareSave(std::int64_t playerId, const GameState& state, std::int64_t simTime,
                                           std::vector<ChatLine> chat) {
  GameSave save{playerId, simTime, {}, {}, {}, {}, std::move(chat)};
  json lists = json::object();
  std::unordered_set<const void*> written;
  std::vector<std::int64_t> kept;
  forEachStoredList(state, [&](const std::string& place, const auto& list) {
    std::vector<std::int64_t> ids;
    for (const auto& chunk : list.chunks()) {
      const auto known = m_saved.find(chunk->id);
      const bool onDisk = chunk->id != 0 && known != m_saved.end() && known->second.get() == chunk.get();
      if (!onDisk && written.insert(chunk.get()).second) {
        chunk->id = m_nextChunkId++;
        save.added.emplace_back(chunk->id, json(chunk->rows).dump());
        save.chunks.emplace_back(chunk, chunk->id);
      }
      ids.push_back(chunk->id);
    }
    kept.insert(kept.end(), ids.begin(), ids.end());
    lists[place] = chunkIdRuns(ids);
  });
  GameState document = state;
  forEachStoredList(document, [](const std::string&, auto& list) { list.clear(); });
  json saved = document;
  saved[kStoredLists] = std::move(lists);
  save.document = saved.dump();
  std::sort(kept.begin(), kept.end());
  for (const auto& entry : m_saved) {
    if (!std::binary_search(kept.begin(), kept.end(), entry.first)) save.dropped.push_back(entry.first);
  }
  return save;
}

void GameStore::write(const GameSave& save) {
  writing(m_folder, [&] {
    SqliteTransaction transaction(m_db);
    writeRows(save);
    transaction.commit();
  });
}

void GameStore::saved(GameSave&& save) {
  m_checked.reset();  // the game saved is newer than the one checked
  for (const std::int64_t id : save.dropped) m_saved.erase(id);
  for (auto& [chunk, id] : save.chunks) m_saved[id] = std::move(chunk);
}

void GameStore::saveGame(std::int64_t playerId, const GameState& state, std::int64_t simTime,
                         const std::vector<ChatLine>& chat) {
  GameSave save = prepareSave(playerId, state, simTime, chat);
  write(save);
  saved(std::move(save));
}

void GameStore::appendChat(const std::vector<ChatLine>& lines) {
  if (lines.empty()) return;
  writing(m_folder, [&] {
    SqliteTransaction transaction(m_db);
    writeChat(lines);
    transaction.commit();
  });
}

std::vector<ChatLine> GameStore::recentChat(const std::string& room, std::size_t limit) {
  return reading(m_folder, [&] {
    SqliteStatement query(m_db,
                          "SELECT TIME, USER_NAME, MSG FROM CHAT_LINE "
                          "WHERE ROOM = ? ORDER BY ID DESC LIMIT ?");
    query.bind(1, room).bind(2, static_cast<std::int64_t>(limit));
    std::vector<ChatLine> lines;
    while (query.step()) lines.push_back({query.intColumn(0), query.textColumn(1), query.textColumn(2), room});
    std::reverse(lines.begin(), lines.end());
    return lines;
  });
}

std::size_t GameStore::chatRoomCount() {
  SqliteStatement query(m_db, "SELECT COUNT(DISTINCT ROOM) FROM CHAT_LINE");
  return query.step() ? static_cast<std::size_t>(query.intColumn(0)) : 0;
}

void GameStore::writeRows(const GameSave& save) {
  SqliteStatement add(m_db, "INSERT INTO GAME_ROWS (ID, PLAYER_ID, ROWS) VALUES (?, ?, ?)");
  for (const auto& [id, rows] : save.added) add.reset().bind(1, id).bind(2, save.playerId).bind(3, rows).run();
  SqliteStatement drop(m_db, "DELETE FROM GAME_ROWS WHERE ID = ?");
  for (const std::int64_t id : save.dropped) drop.reset().bind(1, id).run();
  SqliteStatement(m_db, "INSERT OR REPLACE INTO GAME_STATE VALUES (?, ?, ?)")
      .bind(1, save.playerId)
      .bind(2, save.document)
      .bind(3, save.simTime)
      .run();
  writeChat(save.chat);
}

void GameStore::writeChat(const std::vector<ChatLine>& lines) {
  if (lines.empty()) return;
  std::vector<std::string_view> rooms;  // in the order they first appear
  for (const ChatLine& line : lines) {
    if (std::find(rooms.begin(), rooms.end(), line.room) == rooms.end()) rooms.push_back(line.room);
  }
  SqliteStatement known(m_db, "SELECT 1 FROM CHAT_LINE WHERE ROOM = ? LIMIT 1");
  SqliteStatement insert(m_db, "INSERT INTO CHAT_LINE (ROOM, TIME, USER_NAME, MSG) VALUES (?, ?, ?, ?)");
  SqliteStatement trim(m_db,
                       "DELETE FROM CHAT_LINE WHERE ROOM = ?1 AND ID <= "
                       "(SELECT ID FROM CHAT_LINE WHERE ROOM = ?1 ORDER "
                       "BY ID DESC LIMIT 1 OFFSET ?2)");
  for (std::string_view room : rooms) {
    const bool newRoom = !known.reset().bind(1, room).step();
    for (const ChatLine& line : lines) {
      if (line.room != room) continue;
      insert.reset().bind(1, line.room).bind(2, line.time).bind(3, line.user).bind(4, line.msg).run();
    }
    trim.reset().bind(1, room).bind(2, static_cast<std::int64_t>(kChatLinesPerRoom)).run();
    if (newRoom && chatRoomCount() > kChatRooms) {
      // The room spoken in least recently goes; the one just written is the
      // most recent.
      SqliteStatement(m_db,
                      "DELETE FROM CHAT_LINE WHERE ROOM = "
                      "(SELECT ROOM FROM CHAT_LINE GROUP BY ROOM ORDER BY MAX(ID) LIMIT 1)")
          .run();
    }
  }
}

}  // namespace bcr
