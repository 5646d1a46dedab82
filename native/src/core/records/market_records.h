#pragma once

#include <optional>
#include <string>

#include "core/model/game_state.h"
#include "core/records/json.h"

namespace bcr::records {

// MarketView of one market location: the assets with open orders there.
Json marketView(const GameState& state, const std::string& location);
// The open orders of one asset at one market (list of MarketItems); nothing
// when there are none.
std::optional<Json> marketItems(const GameState& state, const std::string& location, const std::string& asset);
// ShopMarketItems of a shop offer ("GOLD", "SILVER", "STOCK"); nothing when
// it has no open order.
std::optional<Json> shopOffer(const GameState& state, const std::string& offer);
// List of TokenBalance; nothing when no token is held.
std::optional<Json> tokenBalances(const GameState& state);

}  // namespace bcr::records
