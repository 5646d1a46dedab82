/*
 * Holds the process's single Context and the lock protocol around it. restart installs a hook
 * through which store writes run with the mutex released. m_writing and m_written let locked
 * callers, reset and reopen wait until such a write ends.
 */
#include "core/core.h"

#include "core/base/data_dir.h"
#include "core/sim/simulation.h"

namespace bcr {

Core& Core::instance() {
  static Core core;
  return core;
}

Core::Core() { restart(defaultDataDir()); }

void Core::restart(const std::filesystem::path& dataDir) {
  m_context = Context{};
  m_context.dataDir = dataDir;
  m_context.writeOutsideLock = [this](const std::function<void()>& write) { writeUnlocked(write); };
}

void Core::writeUnlocked(const std::function<void()>& write) {
  m_writing = true;
  // The caller holds m_mutex on entry and expects to hold it again on return, so the lock is taken
  // back on both the normal and the exception path.
  m_mutex.unlock();
  const auto relock = [this] {
    m_mutex.lock();
    m_writing = false;
    m_written.notify_all();
  };
  try {
    write();
  } catch (...) {
    relock();
    throw;
  }
  relock();
}

std::string Core::versionString() const { return "BrineCrest 1.0.0"; }

void Core::tick() { advanceTo(m_context, m_context.now()); }

void Core::reset(const std::filesystem::path& dataDir) {
  std::unique_lock lock(m_mutex);
  m_written.wait(lock, [this] { return !m_writing; });
  m_context.session.reset();
  m_context.store.reset();
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  restart(dataDir);
}

void Core::reopen() {
  std::unique_lock lock(m_mutex);
  m_written.wait(lock, [this] { return !m_writing; });
  const std::filesystem::path dir = m_context.dataDir;
  const SimClock clock = m_context.clock;
  m_context.session.reset();
  m_context.store.reset();
  restart(dir);
  // restart replaced the whole context, so the saved clock is put back to carry simulation time
  // across the reopen.
  m_context.clock = clock;
}

std::filesystem::path Core::dataDir() {
  std::lock_guard lock(m_mutex);
  return m_context.dataDir;
}

}  // namespace bcr
