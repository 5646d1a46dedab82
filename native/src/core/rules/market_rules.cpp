#include "core/rules/market_rules.h"

#include "core/rules/session_rules.h"

namespace bcr::rules::market {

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

}  // namespace bcr::rules::market
