/*
 * Reads a stock or lottery asset with its open orders. Each order goes through the marketOrderKeys
 * list shared with MarketItems, and ShopMarketItems::fromJson takes the asset's keys and the items
 * array.
 */
#include "models/backend/shop_market_items.h"

#include "models/field_reader.h"

ShopMarketItem ShopMarketItem::fromJson(const JsonValue& object) {
  return readFields<ShopMarketItem>(object, "ShopMarketItem", marketOrderKeys);
}

ShopMarketItems ShopMarketItems::fromJson(const JsonValue& object) {
  // These are the same asset keys as MarketViewItem, without isNew and with volume read as an
  // integer.
  return readFields<ShopMarketItems>(
      object, "ShopMarketItems", "assetCode", &ShopMarketItems::assetCode, "assetImgUrl", &ShopMarketItems::assetImgUrl,
      "assetLabel", &ShopMarketItems::assetLabel, "assetDescription", &ShopMarketItems::assetDescription, "assetTier",
      &ShopMarketItems::assetTier, "volume", &ShopMarketItems::volume, "faucetCount", &ShopMarketItems::faucetCount,
      "tokenSellCount", &ShopMarketItems::tokenSellCount, "tokenBuyCount", &ShopMarketItems::tokenBuyCount,
      "lotteryCount", &ShopMarketItems::lotteryCount, "items", &ShopMarketItems::items);
}

Shared<ShopMarketItems> shopMarketItemsFromJson(const QString& text) {
  return recordFromJsonText<ShopMarketItems>(text, "ShopMarketItems");
}
