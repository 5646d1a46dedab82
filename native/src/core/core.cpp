#include "core/core.h"

#include "core/data_dir.h"

namespace bcr {

Core& Core::instance() {
  static Core core;
  return core;
}

Core::Core() : m_dataDir(defaultDataDir()) {}

std::string Core::versionString() const { return "BrineCrest 1.0.0"; }

bool Core::isFirstRun() {
  std::lock_guard lock(m_mutex);
  return !std::filesystem::exists(m_dataDir / "bcr.db");
}

void Core::reset(const std::filesystem::path& dataDir) {
  std::lock_guard lock(m_mutex);
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  m_dataDir = dataDir;
}

std::filesystem::path Core::dataDir() {
  std::lock_guard lock(m_mutex);
  return m_dataDir;
}

}  // namespace bcr
