#pragma once

#include <exception>
#include <filesystem>

#include "core/base/errors.h"

namespace bcr {

// The player's data cannot be used, told in the player's words with the
// folder it is in, so that the player knows what to do next. It is a refusal:
// nothing was changed.
class StoreFailure : public Refusal {
 public:
  enum class Kind {
    Damaged,       // the saved game cannot be read
    NoAccess,      // the folder or a file in it cannot be made, opened or written
    DiskFull,      // no room left for the data
    InUse,         // another program holds the database
    SharedFolder,  // the folder belongs to another user or is shared by all
  };

  StoreFailure(Kind kind, const std::filesystem::path& folder);
  Kind kind() const { return m_kind; }

  // Turns the exception in flight (SQLite, file system, a saved record that
  // does not read back) into the failure to report; a StoreFailure stays as
  // it is. Call it only from inside a catch block.
  [[noreturn]] static void rethrowFor(const std::filesystem::path& folder);

 private:
  Kind m_kind;
};

}  // namespace bcr
