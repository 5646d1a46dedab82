#pragma once

#include <filesystem>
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

  std::int64_t now() const { return clock.now(); }
  // Opens bcr.db on first use.
  GameStore& openStore();
  // The session, or a refusal "Not logged in.".
  Session& requireSession();
  // Saves the session's game data in one transaction, with the chat lines
  // that are not stored yet.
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
};

}  // namespace bcr
