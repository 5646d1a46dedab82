#pragma once

#include <filesystem>
#include <mutex>
#include <string>

namespace bcr {

// The one game state of the process, shared by every calling thread.
class Core {
 public:
  static Core& instance();

  std::string versionString() const;
  bool isFirstRun();

  // Forgets all state and starts over in the given (emptied) data folder.
  void reset(const std::filesystem::path& dataDir);
  std::filesystem::path dataDir();

 private:
  Core();
  std::mutex m_mutex;
  std::filesystem::path m_dataDir;
};

}  // namespace bcr
