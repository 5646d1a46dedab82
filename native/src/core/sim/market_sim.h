#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/model/event_queue.h"
#include "core/model/game_state.h"

namespace bcr {
struct Session;
}

// The markets' other side: simulated traders and the game's faucets at every
// market location, the gold and silver draws, the stock offer, and the
// settlements that deliver to the player a few seconds after a trade. It
// follows the simulation clock and draws from the context's seeded PRNG, so
// a test that sets the seed and moves a manual clock scripts it.
//
// Every open order holds what it offers (see MarketOrder), and every coin,
// unit and stock the traders own is in the MarketBook, so a trade only ever
// moves things: the player's balance, the purse, the fees, the orders'
// escrow and the settlements on their way always add up to the same.
namespace bcr::marketsim {

inline constexpr std::int64_t kStepSeconds = 120;  // one traders' step per market
inline constexpr std::int64_t kDrawOpenSeconds = 30 * 60;
inline constexpr std::int64_t kDrawPauseSeconds = 5 * 60;
inline constexpr std::int64_t kStockDeliverySeconds = 60;
inline constexpr std::int64_t kMaxCatchUpSeconds = 24 * 3600;  // a longer gap is skipped
inline constexpr const char* kStockCode = "stock";

// The market locations: the lake and the four cities.
const std::vector<std::string>& marketLocations();

// Brings the markets up to `now`: the steps that fell due, in time order,
// then the settlements due.
void advance(Session& session, std::mt19937_64& rng, std::int64_t now);

// Opens an order: a new id from the one order sequence, a hash, the date,
// and the asset's first-trade mark. The escrow is the caller's.
MarketOrder& placeOrder(GameState& state, MarketOrder order, std::int64_t now);
// The open order with this id, or nullptr.
MarketOrder* findOrder(GameState& state, std::int64_t id);
// Removes an order and gives its escrow back to the traders' book (a
// trader's or the game's order withdrawn, a draw or stock offer closed).
void withdrawToBook(GameState& state, std::int64_t id);
// Queues a delivery to the player, due `delay` seconds from now; answers
// its hash (a new one unless the settlement has one).
std::string queueSettlement(GameState& state, Settlement settlement, std::int64_t now, std::int64_t delay);
// Units the player sold to the market go to the traders' goods.
void returnGoods(GameState& state, const std::string& code, std::int64_t quantity);
// A settlement delay of 5 to 15 seconds.
std::int64_t settlementDelay(std::mt19937_64& rng);
// A trader takes the player's open order `id` (a listing is bought, a bid is
// filled); false when it cannot (not the player's, the traders lack coins
// or units).
bool takePlayersOrder(Session& session, std::mt19937_64& rng, std::int64_t id, std::int64_t now);
// Closes the open draw now: its tickets are drawn and its unsold orders go.
void closeDraw(Session& session, std::mt19937_64& rng, std::int64_t now);
// Opens the next draw now (closing the open one first).
void openDraw(Session& session, std::mt19937_64& rng, std::int64_t now);

// Closes the stock offer now: its orders go back to the reserve.
void closeStocks(Session& session);
// One traders' step at every market now (draws and stocks as due).
void runStep(Session& session, std::mt19937_64& rng, std::int64_t now);

// The stocks the player is given, as a wallet token.
TokenHolding stockToken();

}  // namespace bcr::marketsim
