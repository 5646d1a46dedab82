/*
 * Builds a new player's game. It draws a random host id, fills the lake store with a few fish and
 * bait, and sets the starting balance. That balance is booked as one RECEIVE transaction, built
 * directly here rather than through ledger::credit.
 */
#include "core/model/starting_state.h"

#include <string>

#include "core/base/hashes.h"
#include "core/model/ledger.h"

namespace bcr {

namespace {

// Writes into `id` rather than returning a new string: GCC 12 warns falsely
// (-Warray-bounds) on moving the returned string into place.
void randomHostId(std::mt19937_64& rng, std::string& id) {
  static constexpr char kBase58[] = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";
  // The range 0 to 57 covers the 58 letters of kBase58 and never reaches its terminating null.
  std::uniform_int_distribution<int> pick(0, 57);
  // "Qm" plus 44 drawn letters gives 46 characters; the same rng state gives the same id.
  id = "Qm";
  while (id.size() < 46) id.push_back(kBase58[pick(rng)]);
}

}  // namespace

GameState startingState(std::int64_t now, std::mt19937_64& rng) {
  GameState state;
  state.createdAt = now;
  randomHostId(rng, state.hostId);
  InventoryLocation lake{kLakeHome, kLakeCapacity, {}};
  state.addItem(lake, "salmon", 2);
  state.addItem(lake, "trout", 3);
  state.addItem(lake, "perch", 1);
  state.addItem(lake, "bait", 4);
  // The lake is filled first and only then moved into the inventories.
  state.inventories.push_back(std::move(lake));

  // Set directly instead of through credit, so the grant gets status 1 and a hash of its own
  // "grant:" form.
  state.balanceSat = kStartingBalanceSat;
  WalletTransaction grant;
  // Takes the first number of the transaction sequence.
  grant.id = state.nextTransactionId++;
  grant.type = ledger::kReceive;
  grant.value = kStartingBalanceSat;
  grant.date = now;
  grant.status = 1;
  grant.hash = hashes::sha256dHex("grant:" + state.hostId + ":" + std::to_string(now));
  state.transactions.push_back(std::move(grant));
  return state;
}

}  // namespace bcr
