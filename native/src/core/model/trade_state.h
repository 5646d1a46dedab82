#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/model/codes.h"
#include "core/model/state_json.h"

// Open orders, held tokens and the market's own books: what the traders and
// the game's faucets, draws and stock offers hold, and the deliveries on
// their way to the player.
namespace bcr {

// An open order: a listing (offer to sell) or a bid (offer to buy) of one
// asset at one market, a standing faucet bid of the game, or an order of a
// draw or the stock offer. Every open order holds what it offers: a listing
// its units, a bid or a faucet its price in coins, a draw or stock order its
// included stocks.
struct MarketOrder {
  std::int64_t id = 0;
  OrderType type = OrderType::TokenSell;
  Offer offer = Offer::None;  // None on a market; a draw or the stock offer for the shop's offers
  std::string location;       // market location code
  std::string assetCode;
  std::int64_t quantity = 0;
  std::int64_t price = 0;  // satoshi, for the whole lot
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
  std::int64_t number = 0;  // the internal token number transactions name (0: none given)
};

// Something on its way to the player after a trade settled: units to a
// location, coins to the balance (recorded as a received transaction),
// or stocks to the wallet. `eventName` is the announcement (Stock for a
// stock delivery).
struct Settlement {
  std::int64_t dueAt = 0;
  MarketEvent eventName = MarketEvent::ListingClose;
  std::string location;
  std::string assetCode;
  std::int64_t quantity = 0;  // units the announcement names
  std::int64_t units = 0;     // units delivered to `location`
  std::int64_t coins = 0;     // satoshi credited
  std::int64_t stocks = 0;    // stocks delivered to the wallet
  std::int64_t price = 0;     // the order's price, for the announcement
  std::string txHash;
};

// Tickets the player holds in the draw that is open.
struct DrawTicket {
  Offer offer = Offer::Gold;  // a draw
  std::int64_t orderId = 0;
  std::int64_t tickets = 0;
};

// When an asset first traded at a market, for the "new" mark; `lotteryCount`
// is what the market overview counts under "Faucet" for it (test data sets).
struct AssetMark {
  std::string location;
  std::string code;
  std::int64_t since = 0;
  std::int64_t lotteryCount = 0;
};

// The other side of every trade: the traders' and the game's coins and
// goods, the fees collected, the draw schedule and the settlements due.
struct MarketBook {
  std::int64_t purse = 0;                                   // coins of the traders, faucets and draws
  std::int64_t fees = 0;                                    // network fees collected
  std::vector<std::pair<std::string, std::int64_t>> goods;  // traders' units by asset
  std::int64_t stockReserve = 0;                            // stocks not on offer
  std::int64_t lastStep = 0;                                // time of the last traders' step; 0 before the first
  Offer openDraw = Offer::None;                             // a draw, or None between draws
  Offer nextDraw = Offer::Gold;
  std::int64_t drawChangeAt = 0;  // when the open draw closes, or the next one opens
  std::vector<DrawTicket> tickets;
  std::vector<Settlement> settlements;  // in due order
  std::vector<AssetMark> marks;
  bool traders = true;  // traders and faucets act (the test control can stop them)
  bool offers = true;   // draws and stock offers open on their own
  bool stockOpen = false;
  std::int64_t drawWinPercent = 20;  // the chance of each ticket at a draw
};

// A market action submitted and waiting for its confirmation (kept in
// memory only; it expires, see market_rules.h).
struct PendingMarket {
  PendingKind kind = PendingKind::Sell;
  std::int64_t at = 0;
  std::string location;
  std::string assetCode;
  std::int64_t quantity = 0;
  std::int64_t price = 0;
  std::int64_t orderId = 0;
};

// Saved with the game data; missing fields keep their defaults.
BCR_STATE_JSON_DECLARE(MarketOrder)
BCR_STATE_JSON_DECLARE(TokenHolding)
BCR_STATE_JSON_DECLARE(Settlement)
BCR_STATE_JSON_DECLARE(DrawTicket)
BCR_STATE_JSON_DECLARE(AssetMark)
BCR_STATE_JSON_DECLARE(MarketBook)

}  // namespace bcr
