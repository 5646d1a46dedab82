#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/secrets.h"
#include "core/model/game_state.h"
#include "core/sim/chat_rooms.h"
#include "core/model/event_queue.h"

namespace bcr {

// The logged-in player: made by M14, serving every thread until the process
// ends or the state is reset. The recovery words live here, in memory only.
struct Session {
  std::int64_t playerId = 0;
  std::string userName;
  std::int64_t walletId = 0;
  secrets::SecretBytes mnemonic;
  std::vector<std::string> addresses;  // receive addresses, oldest first
  GameState state;
  EventQueue events;
  ChatRooms chat;
  std::int64_t loginAt = 0;
  std::int64_t passphraseCheckedUntil = 0;  // the wallet read of M17 is open until then
  std::int64_t shopRevision = 1;
  std::int64_t savedAt = 0;                    // simulation time of the last save
  std::optional<PendingMarket> pendingMarket;  // a market action waiting for M54
};

}  // namespace bcr
