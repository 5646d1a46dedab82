#include "core/core.h"

#include "core/base/data_dir.h"
#include "core/sim/simulation.h"

namespace bcr {

Core& Core::instance() {
  static Core core;
  return core;
}

Core::Core() { m_context.dataDir = defaultDataDir(); }

std::string Core::versionString() const { return "BrineCrest 1.0.0"; }

void Core::tick() { advanceTo(m_context, m_context.now()); }

void Core::reset(const std::filesystem::path& dataDir) {
  std::lock_guard lock(m_mutex);
  m_context.session.reset();
  m_context.store.reset();
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  m_context = Context{};
  m_context.dataDir = dataDir;
}

void Core::reopen() {
  std::lock_guard lock(m_mutex);
  const std::filesystem::path dir = m_context.dataDir;
  const SimClock clock = m_context.clock;
  m_context.session.reset();
  m_context.store.reset();
  m_context = Context{};
  m_context.dataDir = dir;
  m_context.clock = clock;
}

std::filesystem::path Core::dataDir() {
  std::lock_guard lock(m_mutex);
  return m_context.dataDir;
}

}  // namespace bcr
