#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "core/sim/context.h"

namespace bcr {

// The one game state of the process, shared by every calling thread behind
// one mutex. Slow work (passphrase hashing, latency) happens outside it.
class Core {
 public:
  static Core& instance();

  // Runs `work(Context&)` under the lock, after bringing the simulation up
  // to the clock. Never wait for anything inside `work`.
  template <typename Work>
  decltype(auto) locked(Work&& work) {
    std::lock_guard lock(m_mutex);
    tick();
    return work(m_context);
  }

  std::string versionString() const;

  // Forgets all state and starts over in the given (emptied) data folder.
  void reset(const std::filesystem::path& dataDir);
  // Forgets the in-memory state but keeps the data folder, as a new process would.
  void reopen();
  std::filesystem::path dataDir();

 private:
  Core();
  void tick();
  std::mutex m_mutex;
  Context m_context;
};

}  // namespace bcr
