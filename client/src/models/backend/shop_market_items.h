#pragma once

#include "models/backend/market_items.h"
#include "models/record_types.h"

// An asset of the stock or a lottery offer with its open orders (`mGetStockItemsView`,
// `mGetSilverLotteryItemsView`, `mGetGoldLotteryItemsView`; their callers handle the answer "" first).

// One open order of a stock or lottery offer.
struct ShopMarketItem : MarketOrder {
  static ShopMarketItem fromJson(const JsonValue& object);
};

struct ShopMarketItems {
  OptText assetCode;
  OptText assetImgUrl;
  OptText assetLabel;
  OptText assetDescription;
  OptInt assetTier;
  OptInt volume;  // an integer here
  OptInt faucetCount;
  OptInt tokenSellCount;
  OptInt tokenBuyCount;
  OptInt lotteryCount;
  SharedList<ShopMarketItem> items;

  static ShopMarketItems fromJson(const JsonValue& object);
};

Shared<ShopMarketItems> shopMarketItemsFromJson(const QString& text);
