/*
 * Answers the wallet views under Core::reading: the wallet record's text, the token balances or
 * "null" without any, and the session's last receive address or an empty text.
 */
#include "core/views/wallet_views.h"

#include "core/records/market_records.h"
#include "core/records/wallet_records.h"
#include "core/views/view_state.h"

namespace bcr::views {

std::string wallet() {
  return withState([](const GameState& s) { return records::walletData(s); });
}

std::string tokenBalance() {
  return withState([](const GameState& s) {
    const auto list = records::tokenBalances(s);
    return list ? list->dump() : std::string("null");
  });
}

std::string receiveAddress() {
  return Core::instance().reading([](const Context& c) {
    const Session& session = c.requireSession();
    return session.addresses.empty() ? std::string() : session.addresses.back();
  });
}

}  // namespace bcr::views
