#pragma once

namespace bcr {
struct Context;
}

// The shop's, custom tokens' and wallet's part of the scenario
// "market-branches" (see test_market_branches.h): called by it after the
// market's part is in place, on the same session.
namespace bcr::testing {

void seedShopAndWalletBranches(Context& context);

}  // namespace bcr::testing
