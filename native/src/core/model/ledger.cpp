/*
 * Keeps the player's balance in whole satoshi and appends a hashed wallet transaction for each
 * change. add and multiply refuse on overflow instead of wrapping. debit and credit check the
 * amount and the balance, change balanceSat and then call record. record takes its id from
 * nextTransactionId and hashes a serialised copy of the transaction together with the host id.
 * newHash draws from the same counter, so transaction ids may skip numbers. Every refusal is
 * thrown before the state is changed.
 */
#include "core/model/ledger.h"

#include "core/base/errors.h"
#include "core/base/hashes.h"

namespace bcr::ledger {

namespace {

// The one message shared by add and multiply on overflow.
constexpr const char* kTooLarge = "The amount is too large.";

// The serialised simulated transaction its hash is made of.
std::string serialised(const GameState& state, const WalletTransaction& tx) {
  // Fields are joined by "|" in a fixed order; the host id makes hashes differ between players and
  // the id makes them differ within one game. The hash and status fields are not part of it. An
  // empty ticker gives "||". Changing the order or the fields changes every new hash.
  return "bcr-tx|" + state.hostId + "|" + std::to_string(tx.id) + "|" + tx.type + "|" + std::to_string(tx.value) + "|" +
         tx.tokenTicker + "|" + std::to_string(tx.tokenId) + "|" + std::to_string(tx.tokenQuantity) + "|" +
         std::to_string(tx.date);
}

}  // namespace

std::int64_t add(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  // __builtin_add_overflow returns true when the exact sum does not fit; for example INT64_MAX + 1
  // refuses rather than wrapping to a negative balance.
  if (__builtin_add_overflow(a, b, &out)) throw Refusal(kTooLarge);
  return out;
}

std::int64_t multiply(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (__builtin_mul_overflow(a, b, &out)) throw Refusal(kTooLarge);
  return out;
}

std::optional<std::string> fundsRefusal(const GameState& state, std::int64_t need) {
  // Equality passes: a balance of 500 covers a need of 500.
  if (state.balanceSat >= need) return std::nullopt;
  return "Insufficient funds: need " + std::to_string(need) + " Sat, have " + std::to_string(state.balanceSat) +
         " Sat.";
}

void requireFunds(const GameState& state, std::int64_t need) {
  if (auto refused = fundsRefusal(state, need)) throw Refusal(*refused);
}

const WalletTransaction& record(GameState& state, const std::string& type, std::int64_t value, std::int64_t now,
                                const TokenPart& token) {
  WalletTransaction tx;
  // Post-increment: the transaction takes the current counter value and the counter moves on for
  // the next id or newHash.
  tx.id = state.nextTransactionId++;
  tx.type = type;
  tx.value = value;
  tx.tokenTicker = token.ticker;
  tx.tokenId = token.id;
  tx.tokenQuantity = token.quantity;
  tx.date = now;
  // Hashed only after every field is set, since serialised reads them all.
  tx.hash = hashes::sha256dHex(serialised(state, tx));
  state.transactions.push_back(std::move(tx));
  // The reference points into state.transactions and is invalidated by the next push_back to that
  // vector.
  return state.transactions.back();
}

const WalletTransaction& debit(GameState& state, const std::string& type, std::int64_t amount, std::int64_t now,
                               const TokenPart& token) {
  // Refused first because a negative amount would pass requireFunds and then raise the balance.
  if (amount < 0) throw Refusal("Invalid amount.");
  requireFunds(state, amount);
  // Cannot go below zero here: requireFunds ensured balance >= amount >= 0.
  state.balanceSat -= amount;
  return record(state, type, amount, now, token);
}

const WalletTransaction& credit(GameState& state, std::int64_t amount, std::int64_t now, const TokenPart& token) {
  if (amount < 0) throw Refusal("Invalid amount.");
  // add throws before the assignment, so an overflowing credit leaves the balance and the
  // transaction list unchanged.
  state.balanceSat = add(state.balanceSat, amount);
  return record(state, kReceive, amount, now, token);
}

const WalletTransaction& receiveTokens(GameState& state, std::int64_t now, const TokenPart& token) {
  // A value of 0 leaves the balance alone; only the token part is recorded.
  return record(state, kReceive, 0, now, token);
}

std::string newHash(GameState& state, const std::string& kind, std::int64_t now) {
  // Consumes a number even though no transaction is stored: with nextTransactionId at 5 the hash
  // uses 5 and the next transaction gets id 6.
  const std::int64_t number = state.nextTransactionId++;
  return hashes::sha256dHex("bcr-" + kind + "|" + state.hostId + "|" + std::to_string(number) + "|" +
                            std::to_string(now));
}

}  // namespace bcr::ledger
