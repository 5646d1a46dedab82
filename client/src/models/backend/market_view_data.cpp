/*
 * Reads the market of one location. MarketView::fromJson takes the location keys and an "items"
 * array of MarketViewItem records, each read by MarketViewItem::fromJson from its asset and count
 * keys. marketViewFromJson starts from the answer text.
 */
#include "models/backend/market_view_data.h"

#include "models/field_reader.h"

// volume is read into a real here, unlike the integer volume of the stock and lottery records.
MarketViewItem MarketViewItem::fromJson(const JsonValue& object) {
  return readFields<MarketViewItem>(
      object, "MarketViewItem", "assetCode", &MarketViewItem::assetCode, "assetImgUrl", &MarketViewItem::assetImgUrl,
      "assetLabel", &MarketViewItem::assetLabel, "assetDescription", &MarketViewItem::assetDescription, "assetTier",
      &MarketViewItem::assetTier, "volume", &MarketViewItem::volume, "faucetCount", &MarketViewItem::faucetCount,
      "tokenSellCount", &MarketViewItem::tokenSellCount, "tokenBuyCount", &MarketViewItem::tokenBuyCount,
      "lotteryCount", &MarketViewItem::lotteryCount, "isNew", &MarketViewItem::isNew);
}

MarketView MarketView::fromJson(const JsonValue& object) {
  return readFields<MarketView>(object, "MarketView", "locationCode", &MarketView::locationCode, "locationLabel",
                                &MarketView::locationLabel, "items", &MarketView::items);
}

Shared<MarketView> marketViewFromJson(const QString& text) {
  return recordFromJsonText<MarketView>(text, "MarketView");
}
