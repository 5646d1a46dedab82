#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bcr {

// A failed SQLite call, with SQLite's result code (SQLITE_BUSY, SQLITE_CORRUPT, ...).
class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}
  int code() const { return m_code; }

 private:
  int m_code;
};

// A small owner of one SQLite connection. Values always go in as bound
// parameters; no statement is ever built from outside text.
class SqliteDb {
 public:
  // Opens (or creates) the database file; throws SqliteError.
  explicit SqliteDb(const std::filesystem::path& file);
  ~SqliteDb();
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  // Runs fixed statements (schema, pragmas); never called with outside text.
  void execute(const char* sql);
  sqlite3* handle() const { return m_db; }

 private:
  sqlite3* m_db = nullptr;
};

// One prepared statement with positional parameters (1-based).
class SqliteStatement {
 public:
  SqliteStatement(SqliteDb& db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  SqliteStatement& bind(int index, std::int64_t value);
  SqliteStatement& bind(int index, std::string_view text);
  SqliteStatement& bindBlob(int index, const std::vector<unsigned char>& bytes);

  // Makes the statement ready to run again with new parameters.
  SqliteStatement& reset();
  // Steps once; true while a row is available.
  bool step();
  // Steps to the end (for statements without rows).
  void run();

  std::int64_t intColumn(int column) const;
  std::string textColumn(int column) const;
  std::vector<unsigned char> blobColumn(int column) const;

 private:
  SqliteDb& m_db;
  sqlite3_stmt* m_statement = nullptr;
};

// BEGIN IMMEDIATE ... COMMIT; rolls back when left without commit().
class SqliteTransaction {
 public:
  explicit SqliteTransaction(SqliteDb& db);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;
  void commit();

 private:
  SqliteDb& m_db;
  bool m_done = false;
};

}  // namespace bcr
