#pragma once

#include "core/model/game_state.h"
#include "core/records/json.h"

namespace bcr::records {

// WalletData: the balance and the transactions, newest first.
Json walletData(const GameState& state);

}  // namespace bcr::records
