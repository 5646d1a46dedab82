#include "core/rules/market_rules.h"

#include "core/rules/session_rules.h"

namespace bcr::rules::market {

std::string buyItemWithOre(const std::string&) { notAvailableYet(); }

std::string newShopOrder() { notAvailableYet(); }

std::string addOrderItem(const std::string&, const std::string&) { notAvailableYet(); }

std::string removeOrderItem(const std::string&) { notAvailableYet(); }

std::string confirmOrder() { notAvailableYet(); }

std::string submitTokenSell(const std::string&, const std::string&, const std::string&, const std::string&) {
  notAvailableYet();
}

std::string submitTokenSellCancel(const std::string&) { notAvailableYet(); }

std::string submitTokenBuy(const std::string&, const std::string&, const std::string&, const std::string&) {
  notAvailableYet();
}

std::string submitTokenBuyCancel(const std::string&) { notAvailableYet(); }

std::string submitTokenSellAccept(const std::string&) { notAvailableYet(); }

std::string submitTokenBuyAccept(const std::string&) { notAvailableYet(); }

std::string confirm() { notAvailableYet(); }

std::string makeCustomToken(const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&) {
  notAvailableYet();
}

std::string confirmCustomToken() { notAvailableYet(); }

}  // namespace bcr::rules::market
