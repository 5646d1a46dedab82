#pragma once

#include "models/record_types.h"

// The confirmation data of one meld: the `Content` of the `iMeld` envelope, parsed only when the envelope
// reports no error.

// An inventory item a meld uses.
struct InventoryItem {
  OptInt ID;
  OptText AssetCode;
  OptInt RndBumper;
  OptInt Tier;
  OptInt EcoSystem;
  OptInt Quantity;
  OptInt AssetTypeID;
  OptText TokenHex;
  OptText TokenTicker;
  OptText Name;
  OptInt RqQuantity;

  static InventoryItem fromJson(const JsonValue& object);
};

struct MeldInfoData {
  SharedList<InventoryItem> InventoryItems;
  OptInt MaxQuantity;
  OptText MeldAssetCode;
  OptText MeldAssetImgUrl;
  OptText MeldAssetLabel;
  OptText MeldAssetDescription;  // "#XP#" is shown as "XP: "

  static MeldInfoData fromJson(const JsonValue& object);
};

Shared<MeldInfoData> meldInfoDataFromJson(const QString& text);
