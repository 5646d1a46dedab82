#include "core/sim/context.h"

#include "core/base/errors.h"

namespace bcr {

GameStore& Context::openStore() {
  if (!store) store = std::make_unique<GameStore>(dataDir);
  return *store;
}

Session& Context::requireSession() {
  if (!session) throw Refusal(kNotLoggedIn);
  return *session;
}

void Context::commit() {
  Session& s = requireSession();
  const std::int64_t time = now();
  openStore().saveGame(s.playerId, s.state, time);
  s.savedAt = time;
}

void Context::commitState(GameState next) {
  Session& s = requireSession();
  const std::int64_t time = now();
  openStore().saveGame(s.playerId, next, time);
  s.state = std::move(next);
  s.savedAt = time;
}

void Context::commitIfOlderThan(std::int64_t seconds) {
  if (now() - requireSession().savedAt >= seconds) commit();
}

}  // namespace bcr
