#include "core/testing/test_shop_wallet_branches.h"

#include "core/sim/context.h"

namespace bcr::testing {

void seedShopAndWalletBranches(Context&) {}

}  // namespace bcr::testing
