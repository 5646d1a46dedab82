/*
 * Implements the storage steps of the locked state. Each save or chat write is prepared under the
 * lock, run through writeStore, and only then reflected in memory. Because the memory updates
 * follow the write, a throwing write leaves the unsaved chat, the state and savedAt as they were.
 */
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

const Session& Context::requireSession() const {
  if (!session) throw Refusal(kNotLoggedIn);
  return *session;
}

void Context::writeStore(const std::function<void()>& write) {
  if (writeOutsideLock) {
    writeOutsideLock(write);
  } else {
    write();
  }
}

void Context::writeSave(GameStore::GameSave& save) {
  GameStore& target = openStore();
  writeStore([&] { target.write(save); });
  // Reached only when the write did not throw.
  target.saved(std::move(save));
}

void Context::commit() {
  Session& s = requireSession();
  const std::int64_t time = now();
  GameStore::GameSave save = openStore().prepareSave(s.playerId, s.state, time, s.chat.unsaved());
  writeSave(save);
  s.chat.markSaved();
  s.savedAt = time;
}

void Context::commitState(GameState next) {
  Session& s = requireSession();
  // Set when the cargo flags changed, even if the caller left worldDirty false; an already dirty
  // state is left alone.
  if (!next.worldDirty && cargoFlagsChanged(s.state, next)) next.worldDirty = true;
  const std::int64_t time = now();
  GameStore::GameSave save = openStore().prepareSave(s.playerId, next, time, s.chat.unsaved());
  writeSave(save);
  s.chat.markSaved();
  s.state = std::move(next);
  s.savedAt = time;
}

void Context::storeChat(const std::optional<ChatLine>& own) {
  Session& s = requireSession();
  std::vector<ChatLine> lines = s.chat.unsaved();
  if (own) lines.push_back(*own);
  if (!lines.empty()) {
    GameStore& target = openStore();
    writeStore([&] { target.appendChat(lines); });
  }
  // Reached only after a successful write, or when there was nothing to write.
  s.chat.markSaved();
}

void Context::commitIfOlderThan(std::int64_t seconds) {
  if (now() - requireSession().savedAt >= seconds) commit();
}

}  // namespace bcr
