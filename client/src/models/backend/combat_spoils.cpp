/*
 * Maps a fight-spoil asset's JSON keys to its fields, and reads a JSON array text into a shared
 * list of these records.
 */
#include "models/backend/combat_spoils.h"

#include "models/field_reader.h"

CombatSpoilAsset CombatSpoilAsset::fromJson(const JsonValue& object) {
  // Seven keys: assetVolume is held as a real number, quantity and assetTier as integers.
  return readFields<CombatSpoilAsset>(
      object, "CombatSpoilAsset", "assetCode", &CombatSpoilAsset::assetCode, "assetImage",
      &CombatSpoilAsset::assetImage, "assetLabel", &CombatSpoilAsset::assetLabel, "assetDescription",
      &CombatSpoilAsset::assetDescription, "assetVolume", &CombatSpoilAsset::assetVolume, "quantity",
      &CombatSpoilAsset::quantity, "assetTier", &CombatSpoilAsset::assetTier);
}

SharedList<CombatSpoilAsset> assetLookupFromJson(const QString& text) {
  return listFromJsonText<CombatSpoilAsset>(text, "CombatSpoilAsset");
}
