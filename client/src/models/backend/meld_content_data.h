#pragma once

#include "models/enum_values.h"
#include "models/record_types.h"

// The meld recipes (`iGetMeldView`, a JSON array).

// How a meld product is obtained.
enum class Obtained { MELD };

using MeldEnumValues = EnumValues<Obtained>;
extern const MeldEnumValues obtainedValues;
const MeldEnumValues& enumTable(Obtained);

// The product of a meld.
struct Asset {
  OptInt ID;
  OptText code;  // passed to iMeld by the achievements page
  OptText label;
  OptText description;
  OptInt power;
  OptText image;
  OptInt rndBumper;
  OptInt tier;
  OptInt volume;  // an integer here
  OptInt ecosystem;
  OptText rndScript;
  std::optional<Obtained> obtained;
  OptText tokenHex;
  OptInt xpValue;
  OptInt isListable;  // an integer here, not a bool

  static Asset fromJson(const JsonValue& object);
};

// An ingredient still short for a meld.
struct MeldItemMissingItem {
  OptText code;
  OptText label;
  OptInt availableQuantity;
  OptInt requiredQuantity;
  OptInt missingQuantity;

  static MeldItemMissingItem fromJson(const JsonValue& object);
};

// One meld recipe.
struct MeldContent {
  Shared<Asset> asset;
  OptBool hasMeld;
  OptInt quantity;  // 1 or more counts as owned
  OptBool isMeldable;
  SharedList<MeldItemMissingItem> missingItems;

  static MeldContent fromJson(const JsonValue& object);
};

SharedList<MeldContent> meldContentFromJson(const QString& text);
