/*
 * Reads the open shop order. ShopCart::fromJson takes the order's totals and status keys and an
 * Items array of ShopCartItem lines. shopCartFromJson parses the answer text into a shared record.
 */
#include "models/backend/shop_cart_data.h"

#include "models/field_reader.h"

ShopCartItem ShopCartItem::fromJson(const JsonValue& object) {
  return readFields<ShopCartItem>(object, "ShopCartItem", "id", &ShopCartItem::id, "salesOrderId",
                                  &ShopCartItem::salesOrderId, "shopCatalogId", &ShopCartItem::shopCatalogId,
                                  "quantity", &ShopCartItem::quantity, "price", &ShopCartItem::price, "code",
                                  &ShopCartItem::code);
}

ShopCart ShopCart::fromJson(const JsonValue& object) {
  // The keys mix lower-case and capitalised spellings, such as id and orderDate beside TxID, Total
  // and NetworkFee. Each must stay exactly as the server sends it.
  return readFields<ShopCart>(object, "ShopCart", "id", &ShopCart::id, "orderDate", &ShopCart::orderDate, "TxID",
                              &ShopCart::TxID, "PlayerID", &ShopCart::PlayerID, "Total", &ShopCart::Total, "commission",
                              &ShopCart::commission, "status", &ShopCart::status, "StatusName", &ShopCart::StatusName,
                              "statusDate", &ShopCart::statusDate, "NetworkFee", &ShopCart::NetworkFee, "AmountToPay",
                              &ShopCart::AmountToPay, "Items", &ShopCart::Items);
}

Shared<ShopCart> shopCartFromJson(const QString& text) { return recordFromJsonText<ShopCart>(text, "ShopCart"); }
