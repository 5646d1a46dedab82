#include "core/records/shop_records.h"

#include "core/model/catalogue.h"

namespace bcr::records {

namespace {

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

Json shopItem(const catalogue::ShopOffer& offer, const GameState& state) {
  const catalogue::ItemDef* def = catalogue::findItem(offer.code);
  const bool coin = offer.priceKind == catalogue::PriceKind::Coin;
  const bool canBuy = coin ? state.balanceSat >= offer.price : state.ores.of(offer.priceTicker) >= offer.price;
  return Json{{"ShopID", offer.shopId},
              {"PriceTicker", offer.priceTicker},
              {"Price", offer.price},
              {"AssetTypeID", static_cast<std::int64_t>(offer.itemType)},
              {"Code", offer.code},
              {"Label", def ? def->label : offer.code},
              {"Image", def ? def->image() : ""},
              {"Description", def ? def->description : ""},
              {"MaxQuantity", offer.maxQuantity},
              {"MarketQuantity", std::int64_t{0}},
              {"EffectiveDate", catalogue::kShopOffersSince},
              {"ItemType", static_cast<std::int64_t>(offer.itemType)},
              {"FilterType", filterType(offer.itemType)},
              {"CanBuy", canBuy}};
}

}  // namespace

Json shop(const GameState& state) {
  Json coin = Json::array();
  Json ore = Json::array();
  for (const auto& offer : catalogue::shopOffers()) {
    (offer.priceKind == catalogue::PriceKind::Coin ? coin : ore).push_back(shopItem(offer, state));
  }
  return Json{{"MonetaryItems", std::move(coin)}, {"OreItems", std::move(ore)}};
}

}  // namespace bcr::records
