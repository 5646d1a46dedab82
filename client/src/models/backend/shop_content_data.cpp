/*
 * Reads the shop catalogue. ShopContent::fromJson takes two arrays, MonetaryItems and OreItems,
 * and both hold ShopItem records read by ShopItem::fromJson. shopContentFromJson parses the answer
 * text into a shared record.
 */
#include "models/backend/shop_content_data.h"

#include "models/field_reader.h"

ShopItem ShopItem::fromJson(const JsonValue& object) {
  // Both lists go through this one reader, so a key added here applies to coin offers and ore
  // offers alike.
  return readFields<ShopItem>(object, "ShopItem", "ShopID", &ShopItem::ShopID, "PriceTicker", &ShopItem::PriceTicker,
                              "Price", &ShopItem::Price, "AssetTypeID", &ShopItem::AssetTypeID, "Code", &ShopItem::Code,
                              "Label", &ShopItem::Label, "Image", &ShopItem::Image, "Description",
                              &ShopItem::Description, "MaxQuantity", &ShopItem::MaxQuantity, "MarketQuantity",
                              &ShopItem::MarketQuantity, "EffectiveDate", &ShopItem::EffectiveDate, "ItemType",
                              &ShopItem::ItemType, "FilterType", &ShopItem::FilterType, "CanBuy", &ShopItem::CanBuy);
}

ShopContent ShopContent::fromJson(const JsonValue& object) {
  return readFields<ShopContent>(object, "ShopContent", "MonetaryItems", &ShopContent::MonetaryItems, "OreItems",
                                 &ShopContent::OreItems);
}

Shared<ShopContent> shopContentFromJson(const QString& text) {
  return recordFromJsonText<ShopContent>(text, "ShopContent");
}
