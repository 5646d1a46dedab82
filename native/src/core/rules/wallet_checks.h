#pragma once

#include <cstdint>
#include <string>

#include "core/model/game_state.h"

namespace bcr {
struct Session;
}

// What the wallet's, the shop's and the custom tokens' commands share.
namespace bcr::rules::wallet {

// The fee of issuing a custom token, satoshi.
inline constexpr std::int64_t kTokenIssueFee = 1'000'000;
// How long a priced custom token waits for its confirmation, seconds.
inline constexpr std::int64_t kTokenDraftSeconds = 600;
// How long a rescan of the wallet runs, seconds.
inline constexpr std::int64_t kRescanSeconds = 30;
inline constexpr const char* kCustomTokenImage = "tokens/custom-token.png";

// Books a payment of the player to the game: `fee` to the network fees the
// market collects, `rest` to the market's purse.
void payMarket(GameState& state, std::int64_t fee, std::int64_t rest);

// A priced custom token still waiting for its confirmation at `now`.
bool draftWaiting(const GameState& state, std::int64_t now);

// The address in its lower-case form when it is a "bchtest:" CashAddr with a
// valid checksum; else the refusal "Invalid address.".
std::string requireAddress(const std::string& address);
// Whether a checked address is one of the player's receive addresses.
bool isOwnAddress(const Session& session, const std::string& checkedAddress);

// The held token of that id (64 hex), or nullptr.
TokenHolding* findToken(GameState& state, const std::string& tokenId);
// Adds units of a token, holding it anew (with a new internal number) when
// none were held.
TokenHolding& addToken(GameState& state, const TokenHolding& token, std::int64_t quantity);

// Whether a ticker is held or was issued, letter case aside.
bool tickerTaken(const GameState& state, const std::string& ticker);

}  // namespace bcr::rules::wallet
