#pragma once

#include "models/record_types.h"

// The player's open shop order: the `Content` of the `sNewShopOrder`, `sAddOrderItem` and `sRemoveOrderItem`
// envelopes.

// One line of the order.
struct ShopCartItem {
  OptInt id;
  OptInt salesOrderId;
  OptInt shopCatalogId;
  OptInt quantity;
  OptInt price;
  OptText code;  // an offer whose Code equals it is in the cart

  static ShopCartItem fromJson(const JsonValue& object);
};

struct ShopCart {
  OptInt id;
  OptInt orderDate;
  OptInt TxID;
  OptInt PlayerID;
  OptInt Total;  // satoshi
  OptInt commission;
  OptInt status;
  OptText StatusName;
  OptInt statusDate;
  OptInt NetworkFee;   // satoshi
  OptInt AmountToPay;  // satoshi
  SharedList<ShopCartItem> Items;

  static ShopCart fromJson(const JsonValue& object);
};

Shared<ShopCart> shopCartFromJson(const QString& text);
