#pragma once

#include "models/record_types.h"

// The assets won in a fight (`gGetCombatSpoils`, a JSON array).

struct CombatSpoilAsset {
  OptText assetCode;
  OptText assetImage;
  OptText assetLabel;
  OptText assetDescription;
  OptReal assetVolume;  // volume of one unit
  OptInt quantity;
  OptInt assetTier;

  static CombatSpoilAsset fromJson(const JsonValue& object);
};

SharedList<CombatSpoilAsset> assetLookupFromJson(const QString& text);
