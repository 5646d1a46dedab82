#pragma once

#include "models/record_types.h"

// The shop's catalogue (`sGetShopView`).

// One shop offer.
struct ShopItem {
  OptInt ShopID;
  OptText PriceTicker;
  OptInt Price;
  OptInt AssetTypeID;
  OptText Code;  // the argument of sAddOrderItem, sRemoveOrderItem and sBuyItemWithOre
  OptText Label;
  OptText Image;
  OptText Description;
  OptInt MaxQuantity;
  OptInt MarketQuantity;
  OptInt EffectiveDate;  // Unix seconds; new for 7 days
  OptInt ItemType;       // 1 equipment, 2 ammunition, 3 resource
  OptText FilterType;
  OptBool CanBuy;

  static ShopItem fromJson(const JsonValue& object);
};

struct ShopContent {
  SharedList<ShopItem> MonetaryItems;  // offers paid in coin
  SharedList<ShopItem> OreItems;       // offers paid in ore

  static ShopContent fromJson(const JsonValue& object);
};

Shared<ShopContent> shopContentFromJson(const QString& text);
