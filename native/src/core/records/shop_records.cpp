/*
 * Builds the shop page and the open cart. shop puts each catalogue offer into the coin or the ore
 * list by its price kind, keeping catalogue order in each; shopItem fills one offer's record,
 * taking availability from offerAvailable and the effective date from the wallet's per-offer
 * dates. cartSums totals the open order's lines with ledger::add and adds the network fee only
 * when there is a line; shopCart writes the cart with those sums and its lines.
 */
#include "core/records/shop_records.h"

#include <algorithm>

#include "core/model/ledger.h"
#include "core/model/store_rules.h"

namespace bcr::records {

namespace {

// Item type 2 files as AMMO, 3 as RESOURCE and any other value as EQUIPMENT.
const char* filterType(int itemType) {
  switch (itemType) {
    case 2:
      return "AMMO";
    case 3:
      return "RESOURCE";
    default:
      return "EQUIPMENT";
  }
}

// The first date recorded for this code wins; without one the offer dates from kShopOffersSince.
std::int64_t effectiveDate(const GameState& state, const std::string& code) {
  const auto& dates = state.wallet.offerDates;
  auto found = std::find_if(dates.begin(), dates.end(), [&](const ShopOfferDate& d) { return d.code == code; });
  return found == dates.end() ? catalogue::kShopOffersSince : found->date;
}

Json shopItem(const catalogue::ShopOffer& offer, const GameState& state) {
  const catalogue::ItemDef* def = catalogue::findItem(offer.code);
  // An offer may be bought while it is on offer, whatever the player holds:
  // a purchase short of coins or ore is refused with what is missing.
  const bool canBuy = offerAvailable(state, offer);
  return Json{{"ShopID", offer.shopId},
              {"PriceTicker", offer.priceTicker},
              {"Price", offer.price},
              {"AssetTypeID", static_cast<std::int64_t>(offer.itemType)},
              {"Code", offer.code},
              {"Label", def ? def->label : offer.code},
              {"Image", def ? def->image() : ""},
              {"Description", def ? def->plainDescription() : ""},
              {"MaxQuantity", offer.maxQuantity},
              {"MarketQuantity", offer.maxQuantity},
              {"EffectiveDate", effectiveDate(state, offer.code)},
              {"ItemType", static_cast<std::int64_t>(offer.itemType)},
              {"FilterType", filterType(offer.itemType)},
              {"CanBuy", canBuy}};
}

}  // namespace

bool offerAvailable(const GameState& state, const catalogue::ShopOffer& offer) {
  // Withdrawn offers and those not obtainable at the current home are closed whatever else holds.
  if (hasCode(state.wallet.withdrawnOffers, offer.code) || !stores::obtainableHere(state, offer.code)) return false;
  // The vessel offer needs a home that the catalogue knows as a city; every other offer passes
  // here.
  return offer.code != catalogue::kVesselOffer || catalogue::findCity(state.home) != nullptr;
}

Json shop(const GameState& state) {
  Json coin = Json::array();
  Json ore = Json::array();
  for (const auto& offer : catalogue::shopOffers()) {
    (offer.priceKind == catalogue::PriceKind::Coin ? coin : ore).push_back(shopItem(offer, state));
  }
  return Json{{"MonetaryItems", std::move(coin)}, {"OreItems", std::move(ore)}};
}

// Lines priced 1000 and 2500 give a total of 3500 and 3500 plus the fee to pay; no lines leave all
// three sums at 0.
CartSums cartSums(const ShopOrder& order) {
  CartSums sums;
  for (const ShopOrderLine& line : order.lines) sums.total = ledger::add(sums.total, line.price);
  sums.networkFee = order.lines.empty() ? 0 : ledger::kNetworkFee;
  sums.amountToPay = ledger::add(sums.total, sums.networkFee);
  return sums;
}

Json shopCart(const GameState& state, std::int64_t playerId) {
  const ShopOrder& order = state.wallet.shopOrder;
  const CartSums sums = cartSums(order);
  Json cart{{"id", order.id},
            {"orderDate", order.date},
            {"TxID", std::int64_t{0}},
            {"PlayerID", playerId},
            {"Total", sums.total},
            {"commission", std::int64_t{0}},
            {"status", std::int64_t{1}},
            {"StatusName", "OPEN"},
            {"statusDate", order.statusDate},
            {"NetworkFee", sums.networkFee},
            {"AmountToPay", sums.amountToPay}};
  // An empty cart has no Items key at all, not an empty list.
  if (order.lines.empty()) return cart;
  Json lines = Json::array();
  for (const ShopOrderLine& line : order.lines) {
    // Each line stands for one unit, so quantity is always 1.
    lines.push_back(Json{{"id", line.id},
                         {"salesOrderId", order.id},
                         {"shopCatalogId", line.shopId},
                         {"quantity", std::int64_t{1}},
                         {"price", line.price},
                         {"code", line.code}});
  }
  cart["Items"] = std::move(lines);
  return cart;
}

}  // namespace bcr::records
