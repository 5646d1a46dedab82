#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/game_state.h"

// Money as the wallet keeps it: whole satoshi in int64_t. Every sum and
// product goes through the checked helpers, every coin that enters or leaves
// the player's balance through credit() or debit(), which record a wallet
// transaction with a fresh id and hash. The market's side of a payment (the
// traders' purse, the fees) is the caller's to book, so that coins are never
// made or lost: see MarketBook.
namespace bcr::ledger {

inline constexpr std::int64_t kSatoshiPerCoin = 100'000'000;
// The network fee of every market, shop and transfer transaction.
inline constexpr std::int64_t kNetworkFee = 500;
inline constexpr std::int64_t kDustLimit = 546;
inline constexpr std::int64_t kMinOrderPrice = 2200;

// The type word of every transaction that brings coins or tokens in (a
// payment, a sale, a draw win, a refund, tokens received): the wallet tells
// incoming from outgoing by this word alone. What the coins came for is told
// by the event that announces them.
inline constexpr const char* kReceive = "RECEIVE";

// Sums and products; an overflow refuses "The amount is too large.".
std::int64_t add(std::int64_t a, std::int64_t b);
std::int64_t multiply(std::int64_t a, std::int64_t b);

// "Insufficient funds: need <n> Sat, have <m> Sat." when the balance is
// below `need`, else nothing.
std::optional<std::string> fundsRefusal(const GameState& state, std::int64_t need);
// Throws that refusal.
void requireFunds(const GameState& state, std::int64_t need);

// A token part of a transaction (left at its defaults for coins only).
struct TokenPart {
  std::string ticker;
  std::int64_t id = 0;
  std::int64_t quantity = 0;
};

// Takes `amount` (>= 0) off the balance and records a transaction of `type`
// with that value; refuses with fundsRefusal() when the balance is short.
const WalletTransaction& debit(GameState& state, const std::string& type, std::int64_t amount, std::int64_t now,
                               const TokenPart& token = {});
// Adds `amount` (>= 0) to the balance and records it as a kReceive.
const WalletTransaction& credit(GameState& state, std::int64_t amount, std::int64_t now, const TokenPart& token = {});
// Records tokens that arrived (a kReceive that moves no coins).
const WalletTransaction& receiveTokens(GameState& state, std::int64_t now, const TokenPart& token);
// Records a transaction that moves no coins of the balance (a token sent,
// a fee-free settlement); its id and hash are new all the same.
const WalletTransaction& record(GameState& state, const std::string& type, std::int64_t value, std::int64_t now,
                                const TokenPart& token = {});

// A fresh 64-hex hash for something that is not a wallet transaction (an
// order, a settlement): SHA-256d of `kind`, the player's host id and a new
// number from the transaction sequence, which is never reused.
std::string newHash(GameState& state, const std::string& kind, std::int64_t now);

}  // namespace bcr::ledger
