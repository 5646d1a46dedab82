/*
 * Builds the market and shop records from the orders and asset marks held in GameState. marketView
 * groups the plain orders (offer None) of one location by asset, counts them by type, adds assets
 * marked as new or with a lottery count, and sorts the tiles by a fixed key; marketItems lists one
 * asset's orders at a location. shopOffer gathers the orders attached to a draw or to the stock
 * offer and shows them under the fixed look from offerLook. Where the catalogue lacks an asset,
 * its code stands in for the label and tier and volume take neutral values.
 */
#include "core/records/market_records.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "core/model/catalogue.h"

namespace bcr::records {

namespace {

Json order(const MarketOrder& o) {
  // canCancel is the order's own `mine` flag.
  return Json{{"ID", o.id},
              {"type", toString(o.type)},
              {"txHash", o.txHash},
              {"txDate", o.date},
              {"canCancel", o.mine},
              {"price", o.price},
              {"tokenQuantity", o.quantity},
              {"stockQuantity", o.stockQuantity},
              {"isShopItem", o.shopItem}};
}

// Returns pointers into state.orders, usable only while that vector is left unchanged.
template <typename Keep>
std::vector<const MarketOrder*> ordersWhere(const GameState& state, Keep&& keep) {
  std::vector<const MarketOrder*> out;
  for (const auto& o : state.orders) {
    if (keep(o)) out.push_back(&o);
  }
  return out;
}

// Linear search for the first mark of this location and code; nullptr when there is none.
const AssetMark* markOf(const GameState& state, const std::string& location, const std::string& code) {
  for (const auto& m : state.market.marks) {
    if (m.location == location && m.code == code) return &m;
  }
  return nullptr;
}

// A missing mark is never new; with kNewAssetSeconds of 604800, a mark since 0 is new at 604799
// and not at 604800.
bool isNew(const AssetMark* mark, std::int64_t now) { return mark && now - mark->since < kNewAssetSeconds; }

// The open orders of one asset at one market, by type.
struct AssetCounts {
  std::string code;
  std::int64_t faucets = 0;
  std::int64_t listings = 0;
  std::int64_t bids = 0;
};

// Without a catalogue entry the label is the code, the tier 0 and the volume 100 hundredths,
// written as 1.0.
Json marketViewItem(const GameState& state, const std::string& location, const AssetCounts& counts, std::int64_t now) {
  const catalogue::ItemDef* def = catalogue::findItem(counts.code);
  const AssetMark* mark = markOf(state, location, counts.code);
  return Json{{"assetCode", counts.code},
              {"assetImgUrl", def ? def->image() : ""},
              {"assetLabel", def ? def->label : counts.code},
              {"assetDescription", def ? def->description : ""},
              {"assetTier", static_cast<std::int64_t>(def ? def->tier : 0)},
              {"volume", volumeReal(def ? def->volumeHundredths : 100)},
              {"faucetCount", counts.faucets},
              {"tokenSellCount", counts.listings},
              {"tokenBuyCount", counts.bids},
              {"lotteryCount", mark ? mark->lotteryCount : 0},
              {"isNew", isNew(mark, now)}};
}

}  // namespace

// Stock and None both fall through to the stock look.
OfferLook offerLook(Offer offer) {
  switch (offer) {
    case Offer::Gold:
      return {"gold-draft", "Gold draft", "constructs/gold-draft.png",
              "Tickets of the gold draw. Every ticket may win up to 2 000 000 satoshi when the draw closes."};
    case Offer::Silver:
      return {"silver-draft", "Silver draft", "constructs/silver-draft.png",
              "Tickets of the silver draw. Every ticket may win up to 2 000 000 satoshi when the draw closes."};
    case Offer::Stock:
    case Offer::None:
      break;
  }
  return {"stock", "Stocks", "constructs/08-share.png", "Shares of the fishing fleet, delivered to your wallet."};
}

Json marketView(const GameState& state, const std::string& location, std::int64_t now) {
  // One pass over the orders; the assets of one market are few.
  std::vector<AssetCounts> assets;
  // Finds or appends the asset's counts; the reference is used at once, before any later push_back
  // can move it.
  const auto entry = [&](const std::string& code) -> AssetCounts& {
    for (auto& a : assets) {
      if (a.code == code) return a;
    }
    assets.push_back({code});
    return assets.back();
  };
  for (const auto& o : state.orders) {
    // Only plain orders of this location count; orders attached to a shop offer are left to
    // shopOffer.
    if (o.offer != Offer::None || o.location != location) continue;
    AssetCounts& counts = entry(o.assetCode);
    // Any type other than Faucet or TokenSell is counted as a bid.
    ++(o.type == OrderType::Faucet ? counts.faucets : o.type == OrderType::TokenSell ? counts.listings : counts.bids);
  }
  for (const auto& m : state.market.marks) {
    // An asset with no open order still gets a tile, with zero counts, while it is new or has a
    // lottery count.
    if (m.location == location && (isNew(&m, now) || m.lotteryCount > 0)) entry(m.code);
  }
  // One order whatever the orders' history: by tier, then label, then code,
  // so a tile stays where the player saw it between two visits.
  const auto rank = [](const AssetCounts& counts) {
    const catalogue::ItemDef* def = catalogue::findItem(counts.code);
    // Tuples compare in order, so tier decides first, then label, then code: tier 1 "Cod" before
    // tier 1 "Perch" before any tier 2. An asset missing from the catalogue ranks as tier 0 with
    // its code as label.
    return std::make_tuple(def ? def->tier : 0, def ? std::string_view(def->label) : std::string_view(counts.code),
                           std::string_view(counts.code));
  };
  // Each code appears once in `assets`, so the full key never ties and the unstable sort still
  // gives one order.
  std::sort(assets.begin(), assets.end(),
            [&](const AssetCounts& a, const AssetCounts& b) { return rank(a) < rank(b); });
  Json items = Json::array();
  for (const auto& counts : assets) items.push_back(marketViewItem(state, location, counts, now));
  return Json{
      {"locationCode", location}, {"locationLabel", catalogue::locationLabel(location)}, {"items", std::move(items)}};
}

std::optional<Json> marketItems(const GameState& state, const std::string& location, const std::string& asset) {
  Json out = Json::array();
  for (const auto& o : state.orders) {
    if (o.offer == Offer::None && o.location == location && o.assetCode == asset) out.push_back(order(o));
  }
  // No matching order gives nothing rather than an empty list.
  if (out.empty()) return std::nullopt;
  return out;
}

std::optional<Json> shopOffer(const GameState& state, Offer offer) {
  const auto orders = ordersWhere(state, [&](const MarketOrder& o) { return o.offer == offer; });
  // The stock offer is open by its own flag; a draw only while it is the draw currently open.
  const bool open = offer == Offer::Stock ? state.market.stockOpen : state.market.openDraw == offer;
  // A closed offer that still has orders is shown.
  if (orders.empty() && !open) return std::nullopt;
  const OfferLook look = offerLook(offer);
  // The order count is written both as tokenSellCount and as lotteryCount.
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
  // Nothing, not an empty list, when no token is held.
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
