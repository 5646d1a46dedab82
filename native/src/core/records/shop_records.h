#pragma once

#include <cstdint>
#include <string>

#include "core/model/catalogue.h"
#include "core/model/game_state.h"
#include "core/records/json.h"

namespace bcr::records {

// ShopContent: the coin-priced and the ore-priced offers.
Json shop(const GameState& state);

// Whether an offer is open to the player now: not withdrawn, an item for the
// lake only while the home is the lake, and a vessel only for a player with a
// home city, where it is delivered.
bool offerAvailable(const GameState& state, const catalogue::ShopOffer& offer);

// The open order's sums, satoshi: the lines' prices, the fee (0 without
// lines) and what is to pay.
struct CartSums {
  std::int64_t total = 0;
  std::int64_t networkFee = 0;
  std::int64_t amountToPay = 0;
};
CartSums cartSums(const ShopOrder& order);

// ShopCart of the open order.
Json shopCart(const GameState& state, std::int64_t playerId);

}  // namespace bcr::records
