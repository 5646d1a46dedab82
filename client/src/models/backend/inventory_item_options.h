#pragma once

#include "models/record_types.h"

// The actions open to one inventory item (`mGetInventoryItemOptions`). Note the capital I of `IsRecycleable`.

// A meld an item takes part in.
struct Meld {
  OptText meldCode;  // the argument of iMeld
  OptText meldLabel;
  OptText meldImageUrl;
  OptText meldDescription;
  OptBool isEnabled;  // the meld can be chosen

  static Meld fromJson(const JsonValue& object);
};

struct InventoryItemOptions {
  OptBool isDroppable;
  OptBool isListable;
  OptBool isBidable;
  OptBool IsRecycleable;
  OptBool isAutoReleaseSet;
  OptBool isMeldable;
  OptBool isEquipable;
  SharedList<Meld> melds;
  OptBool isAutoReleasable;

  static InventoryItemOptions fromJson(const JsonValue& object);
};

Shared<InventoryItemOptions> inventoryItemOptionsFromJson(const QString& text);
