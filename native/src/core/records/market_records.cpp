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

// Open orders of a type among `orders`.
std::int64_t countOf(const std::vector<const MarketOrder*>& orders, const char* type) {
  return static_cast<std::int64_t>(
      std::count_if(orders.begin(), orders.end(), [&](const MarketOrder* o) { return o->type == type; }));
}

template <typename Keep>
std::vector<const MarketOrder*> ordersWhere(const GameState& state, Keep&& keep) {
  std::vector<const MarketOrder*> out;
  for (const auto& o : state.orders) {
    if (keep(o)) out.push_back(&o);
  }
  return out;
}

const AssetMark* markOf(const GameState& state, const std::string& location, const std::string& code) {
  for (const auto& m : state.market.marks) {
    if (m.location == location && m.code == code) return &m;
  }
  return nullptr;
}

bool isNew(const AssetMark* mark, std::int64_t now) { return mark && now - mark->since < kNewAssetSeconds; }

Json marketViewItem(const GameState& state, const std::string& location, const std::string& code, std::int64_t now) {
  const catalogue::ItemDef* def = catalogue::findItem(code);
  const auto orders = ordersWhere(
      state, [&](const MarketOrder& o) { return o.offer.empty() && o.location == location && o.assetCode == code; });
  const AssetMark* mark = markOf(state, location, code);
  return Json{{"assetCode", code},
              {"assetImgUrl", def ? def->image() : ""},
              {"assetLabel", def ? def->label : code},
              {"assetDescription", def ? def->description : ""},
              {"assetTier", static_cast<std::int64_t>(def ? def->tier : 0)},
              {"volume", volumeReal(def ? def->volumeHundredths : 100)},
              {"faucetCount", countOf(orders, "FAUCET")},
              {"tokenSellCount", countOf(orders, "TOKEN-SELL")},
              {"tokenBuyCount", countOf(orders, "TOKEN-BUY")},
              {"lotteryCount", mark ? mark->lotteryCount : 0},
              {"isNew", isNew(mark, now)}};
}

struct OfferLook {
  const char* code;
  const char* label;
  const char* image;
  const char* description;
};

OfferLook offerLook(const std::string& offer) {
  if (offer == "GOLD") {
    return {"gold-draft", "Gold draft", "constructs/gold-draft.png",
            "Tickets of the gold draw. Every ticket may win up to 2 000 000 satoshi when the draw closes."};
  }
  if (offer == "SILVER") {
    return {"silver-draft", "Silver draft", "constructs/silver-draft.png",
            "Tickets of the silver draw. Every ticket may win up to 2 000 000 satoshi when the draw closes."};
  }
  return {"stock", "Stocks", "constructs/08-share.png", "Shares of the fishing fleet, delivered to your wallet."};
}

}  // namespace

Json marketView(const GameState& state, const std::string& location, std::int64_t now) {
  std::vector<std::string> assets;
  const auto add = [&](const std::string& code) {
    if (std::find(assets.begin(), assets.end(), code) == assets.end()) assets.push_back(code);
  };
  for (const auto& o : state.orders) {
    if (o.offer.empty() && o.location == location) add(o.assetCode);
  }
  for (const auto& m : state.market.marks) {
    if (m.location == location && (isNew(&m, now) || m.lotteryCount > 0)) add(m.code);
  }
  Json items = Json::array();
  for (const auto& code : assets) items.push_back(marketViewItem(state, location, code, now));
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
  const bool open = offer == "STOCK" ? state.market.stockOpen : state.market.openDraw == offer;
  if (orders.empty() && !open) return std::nullopt;
  const OfferLook look = offerLook(offer);
  const auto count = static_cast<std::int64_t>(orders.size());
  Json items = Json::array();
  for (const MarketOrder* o : orders) items.push_back(order(*o));
  return Json{{"assetCode", look.code},           {"assetImgUrl", look.image},
              {"assetLabel", look.label},         {"assetDescription", look.description},
              {"assetTier", std::int64_t{0}},     {"volume", std::int64_t{0}},
              {"faucetCount", std::int64_t{0}},   {"tokenSellCount", count},
              {"tokenBuyCount", std::int64_t{0}}, {"lotteryCount", count},
              {"items", std::move(items)}};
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
