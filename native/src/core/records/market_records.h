#pragma once

#include <optional>
#include <string>

#include "core/model/game_state.h"
#include "core/records/json.h"

namespace bcr::records {

// An asset first traded at a market less than this long ago is new there.
inline constexpr std::int64_t kNewAssetSeconds = 7 * 24 * 3600;

// MarketView of one market location: the assets with open orders there, and
// those first traded there lately (new) or counted under "Faucet".
Json marketView(const GameState& state, const std::string& location, std::int64_t now);
// The open orders of one asset at one market (list of MarketItems); nothing
// when there are none.
std::optional<Json> marketItems(const GameState& state, const std::string& location, const std::string& asset);
// ShopMarketItems of a shop offer (a draw or the stock offer); nothing when
// it is closed and has no open order.
std::optional<Json> shopOffer(const GameState& state, Offer offer);

// How a shop offer shows its orders' asset (the stock offer's look for None).
struct OfferLook {
  const char* code;
  const char* label;
  const char* image;
  const char* description;
};
OfferLook offerLook(Offer offer);
// List of TokenBalance; nothing when no token is held.
std::optional<Json> tokenBalances(const GameState& state);

}  // namespace bcr::records
