#include "core/records/wallet_records.h"

namespace bcr::records {

namespace {

Json transaction(const WalletTransaction& tx) {
  return Json{{"ID", tx.id},
              {"TxHash", tx.hash},
              {"TxType", tx.type},
              {"Value", tx.value},
              {"TokenTicker", tx.tokenTicker},
              {"TokenID", tx.tokenId},
              {"TokenQuantity", tx.tokenQuantity},
              {"TxDate", tx.date},
              {"Status", tx.status}};
}

}  // namespace

Json walletData(const GameState& state) {
  Json list = Json::array();
  for (auto tx = state.transactions.rbegin(); tx != state.transactions.rend(); ++tx) list.push_back(transaction(*tx));
  return Json{{"CurrentBallance", state.balanceSat},
              {"CurrentBalanceMonetary", static_cast<double>(state.balanceSat) / 1e8},
              {"Transactions", std::move(list)}};
}

}  // namespace bcr::records
