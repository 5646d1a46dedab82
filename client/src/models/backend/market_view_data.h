#pragma once

#include "models/record_types.h"

// The market of one location (`mGetMarketView`).

// An asset on the market with its order counts.
struct MarketViewItem {
  OptText assetCode;  // with the location code, the argument of mGetMarketItemsView
  OptText assetImgUrl;
  OptText assetLabel;
  OptText assetDescription;
  OptInt assetTier;
  OptReal volume;
  OptInt faucetCount;     // the faucet section lists the asset when this or lotteryCount is 1 or more
  OptInt tokenSellCount;  // open listings
  OptInt tokenBuyCount;   // open bids
  OptInt lotteryCount;
  OptBool isNew;

  static MarketViewItem fromJson(const JsonValue& object);
};

struct MarketView {
  OptText locationCode;
  OptText locationLabel;
  SharedList<MarketViewItem> items;

  static MarketView fromJson(const JsonValue& object);
};

Shared<MarketView> marketViewFromJson(const QString& text);
