#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "core/sim/session.h"
#include "core/sim/sim_clock.h"
#include "core/store/game_store.h"

namespace bcr {

// Words the test control can force into the loop answer's status fields.
struct StatusOverrides {
  std::optional<std::string> chain;
  std::optional<std::string> network;
  std::optional<std::string> wallet;
};

// Everything behind the core's one mutex. Only code running inside
// Core::locked() touches it.
struct Context {
  std::filesystem::path dataDir;
  SimClock clock;
  std::unique_ptr<GameStore> store;
  std::optional<Session> session;
  std::mt19937_64 rng{std::random_device{}()};
  StatusOverrides status;
  bool chatter = true;
  // The test control's override of the chance that a journey meets an
  // opponent (and where, in percent); nothing set: the game's own chances.
  std::optional<double> encounterChance;
  std::optional<std::int64_t> encounterPercent;
  // The test control's next catch, as JSON text: a list of {"code",
  // "quantity","isObtainable"} entries, or null for nothing caught. Empty:
  // the next fishing trip draws its own. Kept as text so that this header
  // stays free of the JSON library.
  std::optional<std::string> scriptedCatch;
  // Runs a disk write of the store. The core sets it to let go of its lock
  // meanwhile, so that reads of the game go on while a save is written (they
  // see the game as it was before the change); other changes wait for it.
  // Unset, the write runs in place.
  std::function<void(const std::function<void()>&)> writeOutsideLock;

  std::int64_t now() const { return clock.now(); }
  // Opens bcr.db on first use.
  GameStore& openStore();
  // The session, or a refusal "Not logged in.".
  Session& requireSession();
  const Session& requireSession() const;
  // Saves the session's game data in one transaction, with the chat lines
  // that are not stored yet. Only what changed since the last save is
  // written (see GameStore).
  void commit();
  // Saves `next` as the session's game data in one transaction and only then
  // makes it the session's state, so a failed write leaves memory as it was.
  // A change of what a boat's cargo holds (fish, other goods) marks the world
  // dirty, whichever rule made it.
  void commitState(GameState next);
  // Stores the chat lines that are not stored yet, and `own` (the player's
  // line) when given, in one transaction; without anything to store it writes
  // nothing. A failed write leaves the lines waiting for the next one.
  void storeChat(const std::optional<ChatLine>& own = std::nullopt);
  // Saves only when the last save is older than `seconds` of simulation time
  // (the loop answer keeps the clock stored without writing every poll).
  void commitIfOlderThan(std::int64_t seconds);

 private:
  // Writes a prepared save (outside the core's lock when it lets go of it)
  // and records it as saved; throws, leaving the saved chunks as they were,
  // when the write fails.
  void writeSave(GameStore::GameSave& save);
  void writeStore(const std::function<void()>& write);
};

}  // namespace bcr
