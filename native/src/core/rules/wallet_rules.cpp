#include "core/rules/wallet_rules.h"

#include "core/rules/session_rules.h"

namespace bcr::rules::wallet {

std::string coinTransfer(const std::string&, const std::string&) { notAvailableYet(); }

std::string tokenTransfer(const std::string&, const std::string&, const std::string&) { notAvailableYet(); }

std::string reinitialize() { notAvailableYet(); }

}  // namespace bcr::rules::wallet
