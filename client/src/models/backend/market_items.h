#pragma once

#include "models/record_types.h"

// The open orders of one asset on a market (`mGetMarketItemsView`, a JSON array; its caller handles the
// answer "null" first).

// The keys of one open order, shared by the market's and the stock and
// lottery offers' orders, in their order.
struct MarketOrder {
  OptInt ID;     // sent as decimal text to the cancel and accept commands
  OptText type;  // "TOKEN-SELL" for a listing, "TOKEN-BUY" for a bid
  OptText txHash;
  OptInt txDate;  // Unix seconds
  OptBool canCancel;
  OptInt price;  // satoshi
  OptInt tokenQuantity;
  OptInt stockQuantity;
  OptBool isShopItem;
};

inline constexpr auto marketOrderKeys = std::make_tuple(
    "ID", &MarketOrder::ID, "type", &MarketOrder::type, "txHash", &MarketOrder::txHash, "txDate", &MarketOrder::txDate,
    "canCancel", &MarketOrder::canCancel, "price", &MarketOrder::price, "tokenQuantity", &MarketOrder::tokenQuantity,
    "stockQuantity", &MarketOrder::stockQuantity, "isShopItem", &MarketOrder::isShopItem);

// One open order of an asset.
struct MarketItems : MarketOrder {
  static MarketItems fromJson(const JsonValue& object);
};

SharedList<MarketItems> marketItemsFromJson(const QString& text);
