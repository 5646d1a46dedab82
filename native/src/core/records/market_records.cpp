#include "core/records/market_records.h"

#include <algorithm>

#include "core/model/catalogue.h"

namespace bcr::records {

namespace {

Json order(const MarketOrder& o) {
  return Json{{"ID", o.id},
              {"type", o.type},
              {"txHash", o.txHash},
              {"txDate", o.date},
              {"canCancel", o.mine},
              {"price", o.price},
              {"tokenQuantity", o.quantity},
              {"stockQuantity", o.stockQuantity},
              {"isShopItem", o.shopItem}};
}

// The asset header shared by the market view and the shop offers, with the
// order counts; `volume` is written by the caller (a real or an integer).
Json assetHeader(const std::string& code, const std::vector<const MarketOrder*>& orders) {
  const catalogue::ItemDef* def = catalogue::findItem(code);
  const auto count = [&](const char* type) {
    return static_cast<std::int64_t>(
        std::count_if(orders.begin(), orders.end(), [&](const MarketOrder* o) { return o->type == type; }));
  };
  return Json{{"assetCode", code},
              {"assetImgUrl", def ? def->image() : ""},
              {"assetLabel", def ? def->label : code},
              {"assetDescription", def ? def->description : ""},
              {"assetTier", static_cast<std::int64_t>(def ? def->tier : 1)},
              {"volume", nullptr},
              {"faucetCount", std::int64_t{0}},
              {"tokenSellCount", count("TOKEN-SELL")},
              {"tokenBuyCount", count("TOKEN-BUY")},
              {"lotteryCount", std::int64_t{0}}};
}

std::int64_t volumeHundredths(const std::string& code) {
  const catalogue::ItemDef* def = catalogue::findItem(code);
  return def ? def->volumeHundredths : 100;
}

template <typename Keep>
std::vector<const MarketOrder*> ordersWhere(const GameState& state, Keep&& keep) {
  std::vector<const MarketOrder*> out;
  for (const auto& o : state.orders) {
    if (keep(o)) out.push_back(&o);
  }
  return out;
}

}  // namespace

Json marketView(const GameState& state, const std::string& location) {
  std::vector<std::string> assets;
  for (const auto& o : state.orders) {
    if (o.offer.empty() && o.location == location &&
        std::find(assets.begin(), assets.end(), o.assetCode) == assets.end()) {
      assets.push_back(o.assetCode);
    }
  }
  Json items = Json::array();
  for (const auto& code : assets) {
    Json item = assetHeader(code, ordersWhere(state, [&](const MarketOrder& o) {
                              return o.offer.empty() && o.location == location && o.assetCode == code;
                            }));
    item["volume"] = volumeReal(volumeHundredths(code));
    item["isNew"] = false;
    items.push_back(std::move(item));
  }
  return Json{
      {"locationCode", location}, {"locationLabel", catalogue::locationLabel(location)}, {"items", std::move(items)}};
}

std::optional<Json> marketItems(const GameState& state, const std::string& location, const std::string& asset) {
  Json out = Json::array();
  for (const auto& o : state.orders) {
    if (o.offer.empty() && o.location == location && o.assetCode == asset) out.push_back(order(o));
  }
  if (out.empty()) return std::nullopt;
  return out;
}

std::optional<Json> shopOffer(const GameState& state, const std::string& offer) {
  const auto orders = ordersWhere(state, [&](const MarketOrder& o) { return o.offer == offer; });
  if (orders.empty()) return std::nullopt;
  const std::string& code = orders.front()->assetCode;
  Json out = assetHeader(code, orders);
  out["volume"] = (volumeHundredths(code) + 99) / 100;
  out["lotteryCount"] = offer == "STOCK" ? std::int64_t{0} : static_cast<std::int64_t>(orders.size());
  Json items = Json::array();
  for (const MarketOrder* o : orders) items.push_back(order(*o));
  out["items"] = std::move(items);
  return out;
}

std::optional<Json> tokenBalances(const GameState& state) {
  if (state.tokens.empty()) return std::nullopt;
  Json out = Json::array();
  for (const auto& t : state.tokens) {
    out.push_back(Json{{"name", t.name},
                       {"tokenId", t.tokenId},
                       {"ticker", t.ticker},
                       {"imageUrl", t.imageUrl},
                       {"balance", t.balance},
                       {"decimals", t.decimals}});
  }
  return out;
}

}  // namespace bcr::records
