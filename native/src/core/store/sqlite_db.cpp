/*
 * Wraps the SQLite C API in three owners: SqliteDb holds one connection, SqliteStatement one
 * prepared statement on it, and SqliteTransaction a BEGIN IMMEDIATE that rolls back unless
 * committed. Every failing call becomes a SqliteError carrying SQLite's extended result code,
 * which StoreFailure::rethrowFor() later sorts by its low byte into a kind to tell the player. A
 * statement and a transaction keep a reference to their SqliteDb, so the connection must outlive
 * every statement and transaction made on it.
 */
#include "core/store/sqlite_db.h"

namespace bcr {

namespace {
// Reads the code and message from the connection, so it must run right after the failing call,
// before another call on the same connection replaces them; a null handle becomes SQLITE_MISUSE.
[[noreturn]] void fail(sqlite3* db, const char* what) {
  if (!db) throw SqliteError(SQLITE_MISUSE, std::string(what) + ": no database");
  throw SqliteError(sqlite3_extended_errcode(db), std::string(what) + ": " + sqlite3_errmsg(db));
}
}  // namespace

SqliteDb::SqliteDb(const std::filesystem::path& file) {
  // FULLMUTEX lets the connection be used from several threads with SQLite serializing the calls;
  // CREATE makes a missing file instead of failing.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  const int rc = sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open can still hand back a handle, which holds the real error and must be closed;
    // only when there is no handle at all is the cause taken as lack of memory.
    const int code = m_db ? sqlite3_extended_errcode(m_db) : rc;
    std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
    sqlite3_close(m_db);
    m_db = nullptr;
    throw SqliteError(code, "Database cannot be opened: " + message);
  }
  // While another connection holds the lock, calls wait and retry for up to 2000 ms before failing
  // with SQLITE_BUSY, which StoreFailure reports as InUse.
  sqlite3_busy_timeout(m_db, 2000);
}

SqliteDb::~SqliteDb() { sqlite3_close(m_db); }

void SqliteDb::execute(const char* sql) {
  char* error = nullptr;
  // The message is allocated by SQLite, so it is copied into a std::string before sqlite3_free
  // releases it.
  if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw SqliteError(sqlite3_extended_errcode(m_db), "Database error: " + message);
  }
}

SqliteStatement::SqliteStatement(SqliteDb& db, const char* sql) : m_db(db) {
  if (sqlite3_prepare_v2(db.handle(), sql, -1, &m_statement, nullptr) != SQLITE_OK) {
    fail(db.handle(), "Database error");
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_statement); }

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK) fail(m_db.handle(), "Database error");
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the viewed text or vector need not
  // live until the statement runs.
  if (sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
      SQLITE_OK) {
    fail(m_db.handle(), "Database error");
  }
  return *this;
}

SqliteStatement& SqliteStatement::bindBlob(int index, const std::vector<unsigned char>& bytes) {
  if (sqlite3_bind_blob(m_statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) !=
      SQLITE_OK) {
    fail(m_db.handle(), "Database error");
  }
  return *this;
}

// Clears the bindings as well as rewinding, so a parameter left unbound on the next run reads as
// NULL, not as the old value.
SqliteStatement& SqliteStatement::reset() {
  sqlite3_reset(m_statement);
  sqlite3_clear_bindings(m_statement);
  return *this;
}

// Any result other than a row or the end, such as SQLITE_BUSY after the busy timeout, throws a
// SqliteError.
bool SqliteStatement::step() {
  const int rc = sqlite3_step(m_statement);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  fail(m_db.handle(), "Database error");
}

// Rows a statement yields are stepped over and dropped.
void SqliteStatement::run() {
  while (step()) {
  }
}

std::int64_t SqliteStatement::intColumn(int column) const { return sqlite3_column_int64(m_statement, column); }

// A NULL column reads as an empty string; the length is asked for after the text, so the string is
// taken by byte count rather than up to a terminator.
std::string SqliteStatement::textColumn(int column) const {
  const auto* text = sqlite3_column_text(m_statement, column);
  return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(m_statement, column))
              : std::string();
}

std::vector<unsigned char> SqliteStatement::blobColumn(int column) const {
  const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(m_statement, column));
  const int size = sqlite3_column_bytes(m_statement, column);
  return data ? std::vector<unsigned char>(data, data + size) : std::vector<unsigned char>();
}

// IMMEDIATE takes the write lock at BEGIN, so a busy database fails here, before any statement of
// the transaction runs.
SqliteTransaction::SqliteTransaction(SqliteDb& db) : m_db(db) { m_db.execute("BEGIN IMMEDIATE"); }

// Errors of the rollback are dropped, since the destructor may run while an exception unwinds and
// must not throw.
SqliteTransaction::~SqliteTransaction() {
  if (!m_done) {
    char* error = nullptr;
    sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, &error);
    sqlite3_free(error);
  }
}

void SqliteTransaction::commit() {
  m_db.execute("COMMIT");
  m_done = true;
}

}  // namespace bcr
