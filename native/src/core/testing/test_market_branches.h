#pragma once

#include <nlohmann/json.hpp>

namespace bcr {
struct Context;
}

// The scenario "market-branches" ({"cmd":"scenario","name":"market-branches"}):
// markets, orders, draws and stocks that bring the market and shop screens
// into every branch they have, then the shop's and wallet's part
// (test_shop_wallet_branches.h). Other tests rely on these names; keep them
// stable. Traders and new offers are stopped (the book stays as set); the
// test control's {"cmd":"market",...} moves it on.
//
// The player: home AL at sea, balance as it was.
// Stores: SAT-LAKE salmon 20, trout 4; AL (120) salmon 12, tuna 6,
// cannon-mk2 1, cod 4, lucky-token 2 (not listable); CU (60) full of cod (a
// cancelled listing's return does not fit); FE perch 10; TI empty.
// Markets (M43):
//   AL: salmon (tier 1, volume 0.5): own and foreign listings and bids, two
//       faucets (5000, and 300: below the fee), equal prices (9000) and
//       equal dates among them; faucetCount 2, lotteryCount 0, isNew.
//       tuna (tier 4, 2.5): three faucets, lotteryCount 1, isNew.
//       cannon-mk2 (tier 3, 2.0): one foreign listing, not new.
//       cod (tier 3): new, no order (counts 0; M44 null). Tier 2 is a gap.
//   CU: the player's cod listing (its cancel does not fit) and a foreign
//       one (taking it does not fit).
//   FE: a foreign perch listing (withdraw it between M52 and M54 for "the
//       order is no longer available"), and a faucet for 20 perch (the
//       player holds 10).
//   SAT-LAKE: a trout listing and a salmon faucet. TI: "items":[].
// Draws: gold open (closes in 30 minutes) with four ticket orders, two with
// stocks; the player holds two tickets that both win when it closes
// ({"cmd":"market","closeDraw":true}: two lotteryWins in one answer).
// Silver closed (M46 ""). Stocks: open with two orders.
// The answer names the orders: {"ok":true,"orders":{"ownListing":id,
// "foreignListing":id,"ownBid":id,"foreignBid":id,"faucet":id,
// "cheapFaucet":id,"tunaFaucet":id,"cannonListing":id,"fullCancel":id,
// "fullListing":id,"withdrawable":id,"bigFaucet":id,"lakeListing":id,"ticketsWithStocks":id,
// "ticketsPlain":id,"stock":id}}.
namespace bcr::testing {

nlohmann::json loadMarketBranches(Context& context);

// {"cmd":"market", ...}: "traders" / "offers" (bool) start or stop the
// traders and the opening of draws and stock offers; "withdraw": id removes
// an order as a trader would (the player's own is taken by a trader);
// "closeDraw": true closes the open draw now; "openDraw": true opens the
// next; "closeStocks": true closes the stock offer; "empty": "GOLD",
// "SILVER" or "STOCK" leaves that offer open without an order (a record
// with "items":[]); "steps": n runs n
// traders' steps now; "winPercent": n sets each ticket's chance.
nlohmann::json marketCommand(Context& context, const nlohmann::json& command);

}  // namespace bcr::testing
