#pragma once

#include <cstdint>

namespace bcr {
struct Context;
}

// The shop's, custom tokens' and wallet's part of the scenario
// "market-branches" (see test_market_branches.h): called by it after the
// market's part is in place, on the same session; alone it is the scenario
// "shop-wallet-branches". Other tests rely on these names; keep them stable.
//
// Shop: "boat" new for one more hour (6 d 23 h old), "motor-boat" no longer
// new (7 d), "cannon-mk1" dated a day ahead (new); "anti-infantry-ammo"
// (AMMO) and "cargo-plate-mk1" (EQUIPMENT) withdrawn (CanBuy false, M24
// refuses); an open order with "bait" and "box-small"; at least 100 iron
// (a hull plate for 40 buys) and 10 aluminium (an engine for 25 is
// refused). The vessel's CanBuy follows the home (false at the lake).
// Tokens: none held (M10 answers "null" until a token is issued or stocks
// arrive); "GULL" was issued before and sent away, so its ticker is taken in
// any letter case.
// Wallet: 33 transactions of every kind (token ones naming GULL), then a
// RECEIVE topping the balance up to 77.05 coins: the award of 77 coins can be
// priced and issued (4,000,000 satoshi left), after which a motor boat's
// checkout is refused for funds.
// Nothing waits: no priced token, no rescan.
// The answers the wallet never gives by itself are injected by the tests:
// {"cmd":"inject","symbol":"M10","answer":"[]"}, an M11 answer without
// "Transactions" or with a transaction lacking "TokenTicker", an M21 answer
// without one of its lists.
namespace bcr::testing {

// One simulated day, in seconds, for the branch scenarios' dates.
inline constexpr std::int64_t kDay = 24 * 60 * 60;


void seedShopAndWalletBranches(Context& context);

}  // namespace bcr::testing
