#pragma once

#include <filesystem>
#include <mutex>
#include <string>

#include "core/sim/context.h"

// The native core's layers, bottom up; a file includes only its own layer and
// those below it (native/tests/layers checks this):
//   base/ keys/   leaf utilities: errors, envelopes, hashes, text rules, data
//                 folder, call hooks, resources, sealed secrets; wallet keys
//   model/        the game state and the catalogue, plain values
//   store/        the SQLite store of the player's data
//   sim/          the simulation: clock, session, chain, chat rooms, context
//   records/      the JSON forms of the model that the answers carry
//   core.h        this lock facade over the one context; it sits below the
//                 services and rules, which take the lock only around their
//                 state work and keep slow work outside it
//   services/     account, chat, loop, database read, resources
//   audio/        sound output
//   rules/        one unit per domain (world, inventory, market, wallet):
//                 the commands that change the game state
//   views/        one unit per domain: the reads the exports answer
//   testing/      the test control's scenarios and events
// Above the core, native/src/exports/ is a thin table: symbol, result form,
// arguments, one call into the core.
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
