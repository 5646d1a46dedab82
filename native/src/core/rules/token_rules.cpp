#include "core/rules/market_rules.h"

#include "core/rules/session_rules.h"

namespace bcr::rules::market {

// Custom tokens: priced first, then issued on confirmation.

std::string makeCustomToken(const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&) {
  notAvailableYet();
}

std::string confirmCustomToken() { notAvailableYet(); }

}  // namespace bcr::rules::market
