#include "core/rules/market_rules.h"

#include "core/rules/session_rules.h"

namespace bcr::rules::market {

// The shop: its one open order, checkout, and buying with ore.

std::string buyItemWithOre(const std::string&) { notAvailableYet(); }

std::string newShopOrder() { notAvailableYet(); }

std::string addOrderItem(const std::string&, const std::string&) { notAvailableYet(); }

std::string removeOrderItem(const std::string&) { notAvailableYet(); }

std::string confirmOrder() { notAvailableYet(); }

}  // namespace bcr::rules::market
