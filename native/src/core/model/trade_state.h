#pragma once

#include <cstdint>
#include <string>

#include "core/model/state_json.h"

// Open orders and held tokens. The market, draw, stock and token rules come
// later; the views are written from these as they stand.
namespace bcr {

// An open order: a listing (offer to sell) or a bid (offer to buy) of one
// asset at one market, or an order of a draw or the stock offer.
struct MarketOrder {
  std::int64_t id = 0;
  std::string type;      // "TOKEN-SELL" or "TOKEN-BUY"
  std::string offer;     // "" on a market; "GOLD", "SILVER" or "STOCK" for the shop's offers
  std::string location;  // market location code
  std::string assetCode;
  std::int64_t quantity = 0;
  std::int64_t price = 0;  // satoshi
  std::int64_t stockQuantity = 0;
  std::string txHash;
  std::int64_t date = 0;
  bool mine = false;  // the player's own order: it may be cancelled
  bool shopItem = false;
};

struct TokenHolding {
  std::string tokenId;
  std::string name;
  std::string ticker;
  std::string imageUrl;
  std::int64_t balance = 0;
  std::int64_t decimals = 0;
};

// Saved with the game data; missing fields keep their defaults.
BCR_STATE_JSON_DECLARE(MarketOrder)
BCR_STATE_JSON_DECLARE(TokenHolding)

}  // namespace bcr
