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
  openStore().saveGame(s.playerId, s.state, time, s.chat.unsaved());
  s.chat.markSaved();
  s.savedAt = time;
}

void Context::commitState(GameState next) {
  Session& s = requireSession();
  if (!next.worldDirty && cargoFlagsChanged(s.state, next)) next.worldDirty = true;
  const std::int64_t time = now();
  openStore().saveGame(s.playerId, next, time, s.chat.unsaved());
  s.chat.markSaved();
  s.state = std::move(next);
  s.savedAt = time;
}

void Context::storeChat(const std::optional<ChatLine>& own) {
  Session& s = requireSession();
  if (!own) {
    openStore().appendChat(s.chat.unsaved());
  } else {
    std::vector<ChatLine> lines = s.chat.unsaved();
    lines.push_back(*own);
    openStore().appendChat(lines);
  }
  s.chat.markSaved();
}

void Context::commitIfOlderThan(std::int64_t seconds) {
  if (now() - requireSession().savedAt >= seconds) commit();
}

}  // namespace bcr
