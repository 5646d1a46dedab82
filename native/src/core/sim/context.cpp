#include "core/sim/context.h"

#include "core/errors.h"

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
  openStore().saveGame(s.playerId, s.state, now());
}

}  // namespace bcr
