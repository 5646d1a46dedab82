#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace bcr {
struct Context;
}

namespace bcr::testing {

// Named data sets of the test control, {"cmd":"scenario","name":...}, for the
// branches of the frame: tiers, meld counts, the fishing cooldown, several
// receive addresses, the lake's boats ("ready-for-sea" or its alias
// "motor-boat": a motor boat, so the player may go to sea; "rowing-boat"),
// the player at sea with a home city ("at-sea"), and the world's branches
// ("sea-branches", "sea-branches-pirate": see test_sea_branches.h), and the
// inventory's ("inventory-branches": see test_inventory_branches.h), and the
// market's, shop's and wallet's ("market-branches": see
// test_market_branches.h; its shop and wallet part alone:
// "shop-wallet-branches", see test_shop_wallet_branches.h).
nlohmann::json loadScenario(Context& context, const std::string& name);

}  // namespace bcr::testing
