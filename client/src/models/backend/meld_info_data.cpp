/*
 * Reads the confirmation data of one meld. MeldInfoData::fromJson takes the product's keys,
 * MaxQuantity and an InventoryItems array of InventoryItem records. meldInfoDataFromJson parses
 * the answer text into a shared record.
 */
#include "models/backend/meld_info_data.h"

#include "models/field_reader.h"

InventoryItem InventoryItem::fromJson(const JsonValue& object) {
  // These keys start with a capital letter, and EcoSystem has a capital S, unlike the lower-case
  // keys of most other records. Each key text must match the server's spelling to be paired with
  // its member.
  return readFields<InventoryItem>(object, "InventoryItem", "ID", &InventoryItem::ID, "AssetCode",
                                   &InventoryItem::AssetCode, "RndBumper", &InventoryItem::RndBumper, "Tier",
                                   &InventoryItem::Tier, "EcoSystem", &InventoryItem::EcoSystem, "Quantity",
                                   &InventoryItem::Quantity, "AssetTypeID", &InventoryItem::AssetTypeID, "TokenHex",
                                   &InventoryItem::TokenHex, "TokenTicker", &InventoryItem::TokenTicker, "Name",
                                   &InventoryItem::Name, "RqQuantity", &InventoryItem::RqQuantity);
}

MeldInfoData MeldInfoData::fromJson(const JsonValue& object) {
  return readFields<MeldInfoData>(object, "MeldInfoData", "InventoryItems", &MeldInfoData::InventoryItems,
                                  "MaxQuantity", &MeldInfoData::MaxQuantity, "MeldAssetCode",
                                  &MeldInfoData::MeldAssetCode, "MeldAssetImgUrl", &MeldInfoData::MeldAssetImgUrl,
                                  "MeldAssetLabel", &MeldInfoData::MeldAssetLabel, "MeldAssetDescription",
                                  &MeldInfoData::MeldAssetDescription);
}

Shared<MeldInfoData> meldInfoDataFromJson(const QString& text) {
  return recordFromJsonText<MeldInfoData>(text, "MeldInfoData");
}
