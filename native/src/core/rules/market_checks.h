#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/game_state.h"

// The checks of the market's submits, run again at the confirmation because
// balances, stores and orders change in between. Each refuses with the
// sentence of the first check that fails (a Refusal) and changes nothing.
namespace bcr::rules::market {

// Seconds a submitted action waits for its confirmation.
inline constexpr std::int64_t kPendingSeconds = 600;

// Whether a submitted action still waits for its confirmation at `now` (the
// wallet refuses to start over meanwhile).
inline bool actionWaits(const std::optional<PendingMarket>& pending, std::int64_t now) {
  return pending.has_value() && now - pending->at <= kPendingSeconds;
}

// A new listing or bid: the arguments as numbers and the place resolved.
struct NewOrder {
  std::string location;
  std::string assetCode;
  std::int64_t quantity = 0;
  std::int64_t price = 0;
};

// M48: digits, quantity >= 1, price >= 2200, a market, the item held there
// in that number, listable, and the fee covered.
NewOrder checkSell(const GameState& state, const std::string& location, const std::string& code,
                   const std::string& quantity, const std::string& price);
// M50: the same arguments, a known asset that may be asked for, and the
// price plus the fee covered.
NewOrder checkBuy(const GameState& state, const std::string& location, const std::string& code,
                  const std::string& quantity, const std::string& price);

// An order id argument: strict digits, else "Invalid id.".
std::int64_t orderIdArgument(const std::string& text);

// M49 / M51: the player's own listing / bid.
const MarketOrder& checkCancelSell(const GameState& state, std::int64_t id);
const MarketOrder& checkCancelBuy(const GameState& state, std::int64_t id);
// M52: a listing, draw or stock order of someone else, paid for and room
// for it at its market.
const MarketOrder& checkAcceptSell(const GameState& state, std::int64_t id);
// M53: a bid or faucet of someone else, the units held at its market, and a
// price that covers the network fee (a sale never costs the seller coins).
const MarketOrder& checkAcceptBuy(const GameState& state, std::int64_t id);

// The room check of units arriving at a market location: "Not enough space
// at <location>." when they do not fit (or the player has no store there).
void requireRoom(const GameState& state, const std::string& location, const std::string& code, std::int64_t quantity);

// The refusal words for a place and an asset.
std::string placeName(const GameState& state, const std::string& location);
std::string assetLabel(const std::string& code);

}  // namespace bcr::rules::market
