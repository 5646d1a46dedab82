// The money helpers: checked sums and products, debits that never make a
// balance negative, and transactions whose ids and hashes are never reused.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "core/base/errors.h"
#include "core/model/game_state.h"
#include "core/model/ledger.h"

namespace {

using namespace bcr;

// Largest sum or product the helpers accept; anything beyond it must be refused.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

TEST(Ledger, SumsAndProductsRefuseToOverflow) {
  EXPECT_EQ(ledger::add(kMax - 1, 1), kMax);
  EXPECT_EQ(ledger::multiply(7'700'000'000, 1000), 7'700'000'000'000);
  EXPECT_THROW(ledger::add(kMax, 1), Refusal);
  EXPECT_THROW(ledger::multiply(kMax / 2 + 1, 2), Refusal);
  // min times -1 overflows, because the magnitude of min is one more than kMax.
  EXPECT_THROW(ledger::multiply(std::numeric_limits<std::int64_t>::min(), -1), Refusal);
}

TEST(Ledger, ADebitBeyondTheBalanceIsRefusedAndChangesNothing) {
  GameState state;
  state.balanceSat = 1000;
  try {
    ledger::debit(state, "MARKET-BUY", 1001, 5);
    FAIL() << "a debit beyond the balance";
  } catch (const Refusal& refused) {
    // The message carries both the amount asked for and the balance.
    EXPECT_STREQ(refused.what(), "Insufficient funds: need 1001 Sat, have 1000 Sat.");
  }
  // A negative debit is refused too, and so is a credit of kMax onto 1000, which would overflow.
  EXPECT_THROW(ledger::debit(state, "MARKET-BUY", -1, 5), Refusal);
  EXPECT_THROW(ledger::credit(state, kMax, 5), Refusal);
  // After three refusals the balance, the transaction list and the next id are all unchanged.
  EXPECT_EQ(state.balanceSat, 1000);
  EXPECT_TRUE(state.transactions.empty());
  EXPECT_EQ(state.nextTransactionId, 1);
}

TEST(Ledger, EveryTransactionHasANewIdAndHash) {
  GameState state;
  state.hostId = "host";
  state.balanceSat = 10'000;
  std::set<std::int64_t> ids;
  std::set<std::string> hashes;
  for (int i = 0; i < 50; ++i) {
    const WalletTransaction& tx =
        i % 2 ? ledger::debit(state, "MARKET-FEE", 100, 1000) : ledger::credit(state, 100, 1000);
    EXPECT_EQ(tx.type, i % 2 ? "MARKET-FEE" : "RECEIVE") << "all that comes in is received";
    EXPECT_EQ(tx.value, 100);
    EXPECT_EQ(tx.date, 1000);
    EXPECT_EQ(tx.hash.size(), 64u);
    EXPECT_EQ(tx.hash.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(ids.insert(tx.id).second);
    EXPECT_TRUE(hashes.insert(tx.hash).second);
    // A hash from newHash must also differ from every transaction hash seen so far.
    EXPECT_TRUE(hashes.insert(ledger::newHash(state, "order", 1000)).second);
  }
  EXPECT_EQ(state.balanceSat, 10'000);
  EXPECT_EQ(state.transactions.size(), 50u);
}

}  // namespace
