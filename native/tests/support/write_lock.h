#pragma once

#include <sqlite3.h>

#include <filesystem>

// Holds the database's write lock from a second connection, so the library's
// next write fails once its busy wait runs out.
class WriteLock {
 public:
  explicit WriteLock(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &m_db) == SQLITE_OK) {
      m_locked = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
  }
  ~WriteLock() {
    if (m_locked) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_db);
  }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  bool locked() const { return m_locked; }

 private:
  sqlite3* m_db = nullptr;
  bool m_locked = false;
};
