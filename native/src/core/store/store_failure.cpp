/*
 * Turns low-level failures of the player's data into a StoreFailure whose message says in plain
 * words what went wrong and names the folder. rethrowFor() sorts the exception in flight by type:
 * SQLite errors by their result code, file system errors by their error code, JSON errors and any
 * other std::exception as a damaged save. An existing StoreFailure and std::bad_alloc pass through
 * unchanged.
 */
#include "core/store/store_failure.h"

#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include <string>
#include <system_error>

#include "core/store/sqlite_db.h"

namespace bcr {

namespace {

// The return after the switch covers a Kind value outside the listed ones, which a cast from an
// integer could produce.
std::string describe(StoreFailure::Kind kind, const std::filesystem::path& folder) {
  const std::string where = folder.string();
  switch (kind) {
    case StoreFailure::Kind::Damaged:
      return "Your saved game in " + where +
             " is damaged and cannot be read. Move that folder away and start the game again to begin a new game.";
    case StoreFailure::Kind::NoAccess:
      return "The game cannot open its data folder " + where +
             ". Check that the folder belongs to you and can be written, then start the game again.";
    case StoreFailure::Kind::DiskFull:
      return "The disk that holds " + where + " is full. Free some space, then try again.";
    case StoreFailure::Kind::InUse:
      return "Your saved game in " + where +
             " is in use by another program, perhaps a second copy of the game. Close it, then try again.";
    case StoreFailure::Kind::SharedFolder:
      return "The game keeps its data only in a folder of your own, and " + where +
             " is shared with other users. Set BCR_DATA_DIR to a folder of your own, then start the game again.";
  }
  return "Your saved game in " + where + " cannot be opened.";
}

StoreFailure::Kind kindOfSqlite(int code) {
  // Extended codes keep the primary code in the low byte, so masking with 0xFF sends, for example,
  // SQLITE_IOERR_WRITE to the SQLITE_IOERR case and thus to NoAccess.
  switch (code & 0xFF) {
    case SQLITE_FULL:
      return StoreFailure::Kind::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreFailure::Kind::InUse;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_AUTH:
    case SQLITE_NOMEM:
      return StoreFailure::Kind::NoAccess;
    default:  // SQLITE_CORRUPT, SQLITE_NOTADB, a schema that is not ours, ...
      return StoreFailure::Kind::Damaged;
  }
}

StoreFailure::Kind kindOfSystem(const std::error_code& error) {
  // Only a full disk is told apart; any other system error, such as a refused permission or a
  // missing path, reads as NoAccess.
  if (error == std::errc::no_space_on_device) return StoreFailure::Kind::DiskFull;
  return StoreFailure::Kind::NoAccess;
}

}  // namespace

StoreFailure::StoreFailure(Kind kind, const std::filesystem::path& folder)
    : Refusal(describe(kind, folder)), m_kind(kind) {}

void StoreFailure::rethrowFor(const std::filesystem::path& folder) {
  try {
    // Rethrows the current exception so the catch clauses below can sort it by type; with no
    // exception in flight, a bare throw calls std::terminate.
    throw;
  } catch (const StoreFailure&) {
    throw;
  } catch (const SqliteError& error) {
    throw StoreFailure(kindOfSqlite(error.code()), folder);
  } catch (const std::system_error& error) {
    throw StoreFailure(kindOfSystem(error.code()), folder);
  } catch (const nlohmann::json::exception&) {
    throw StoreFailure(Kind::Damaged, folder);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception&) {
    // This clause must stay last: SqliteError and std::system_error also derive from
    // std::exception and would otherwise all be reported as damaged.
    throw StoreFailure(Kind::Damaged, folder);
  }
}

}  // namespace bcr
