#include "core/records/wallet_records.h"

namespace bcr::records {

namespace {

Json transaction(const WalletTransaction& tx) {
  Json out = objectWithRoom(9);
  out["ID"] = tx.id;
  out["TxHash"] = tx.hash;
  out["TxType"] = tx.type;
  out["Value"] = tx.value;
  out["TokenTicker"] = tx.tokenTicker;
  out["TokenID"] = tx.tokenId;
  out["TokenQuantity"] = tx.tokenQuantity;
  out["TxDate"] = tx.date;
  out["Status"] = tx.status;
  return out;
}

}  // namespace

Json walletData(const GameState& state) {
  Json out{{"CurrentBallance", state.balanceSat},
           {"CurrentBalanceMonetary", static_cast<double>(state.balanceSat) / 1e8}};
  if (state.transactions.empty()) return out;
  Json list = Json::array();
  list.get_ref<Json::array_t&>().reserve(state.transactions.size());
  for (auto tx = state.transactions.rbegin(); tx != state.transactions.rend(); ++tx) list.push_back(transaction(*tx));
  out["Transactions"] = std::move(list);
  return out;
}

Json tokenDelivery(const std::string& eventName, const TokenHolding& token, const std::string& description,
                   std::int64_t quantity, std::int64_t now) {
  return Json{{"eventName", eventName},       {"time", now},
              {"assetCode", token.ticker},    {"assetLabel", token.name},
              {"assetImage", token.imageUrl}, {"assetDescription", description},
              {"quantity", quantity},         {"type", "TOKEN"}};
}

}  // namespace bcr::records
