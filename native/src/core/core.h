#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <utility>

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
// one mutex. Slow work (passphrase hashing, latency) happens outside it, and
// so does a save's disk write: while one is written, reads go on (they see the
// game as it was before the change being saved), and whatever may change the
// game waits until the write is done.
class Core {
 public:
  static Core& instance();

  // Runs `work(Context&)` under the lock, after bringing the simulation up
  // to the clock; waits first for a save being written. Never wait for
  // anything inside `work`.
  template <typename Work>
  decltype(auto) locked(Work&& work) {
    std::unique_lock lock(m_mutex);
    m_written.wait(lock, [this] { return !m_writing; });
    tick();
    return work(m_context);
  }

  // Runs `read(const Context&)` under the lock without waiting for a save
  // being written; the simulation is brought up to the clock only when no
  // save is under way. `read` changes nothing.
  template <typename Read>
  decltype(auto) reading(Read&& read) {
    std::unique_lock lock(m_mutex);
    if (!m_writing) tick();
    return read(std::as_const(m_context));
  }

  // Like locked(), but while a save is being written `quick(Context&)` may
  // answer at once: it returns the answer, or nothing when it must write
  // (then this waits and runs `work`). `quick` changes no game data.
  template <typename Quick, typename Work>
  auto lockedOrQuick(Quick&& quick, Work&& work) {
    std::unique_lock lock(m_mutex);
    if (m_writing) {
      if (auto answer = quick(m_context)) return std::move(*answer);
      m_written.wait(lock, [this] { return !m_writing; });
    }
    tick();
    return work(m_context);
  }

  std::string versionString() const;

  // Forgets all state and starts over in the given (emptied) data folder.
  void reset(const std::filesystem::path& dataDir);
  // Forgets the in-memory state but keeps the data folder, as a new process
  // would.
  void reopen();
  std::filesystem::path dataDir();

 private:
  Core();
  void tick();
  // Fresh context state for `dataDir`, its store writes let go of the lock.
  void restart(const std::filesystem::path& dataDir);
  // Runs a store write with the lock let go; the calling thread holds it.
  void writeUnlocked(const std::function<void()>& write);
  std::mutex m_mutex;
  std::condition_variable m_written;
  bool m_writing = false;
  Context m_context;
};

}  // namespace bcr
