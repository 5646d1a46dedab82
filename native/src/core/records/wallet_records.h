#pragma once

#include <cstdint>
#include <string>

#include "core/model/game_state.h"
#include "core/records/json.h"

namespace bcr::records {

// WalletData, as JSON text: the balance and the transactions, newest first
// (the list is left out when there are none). Written straight as text: a
// wallet of 10,000 transactions is read after every payment.
std::string walletData(const GameState& state);

// A tokenDelivery event: `quantity` units of `token` arrived ("GTF_SLP" for a
// token just issued, "RECEIVED_SLP" for a token received).
Json tokenDelivery(const std::string& eventName, const TokenHolding& token, const std::string& description,
                   std::int64_t quantity, std::int64_t now);

}  // namespace bcr::records
