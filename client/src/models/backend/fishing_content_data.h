#pragma once

#include "models/enum_values.h"
#include "models/record_types.h"

// What the player catches on starting to fish (`gSessionStart`, a JSON array; its caller handles "null" and
// an error object first).

// The source of a catch.
enum class EventSource { ASSETTYPE };

using FishingEnumValues = EnumValues<EventSource>;
extern const FishingEnumValues eventSourceValues;
const FishingEnumValues& enumTable(EventSource);

// One catch.
struct FishingContent {
  OptInt eventId;  // sent as decimal text to gSessionRemoveItem
  std::optional<EventSource> eventSource;
  OptText eventCode;
  OptText EventLabel;
  OptInt eventTier;
  OptReal eventVolume;       // volume of one unit
  OptText EventDescription;  // may hold "#XP#"
  OptText EventImageUrl;
  OptText script;
  OptInt quantity;
  OptBool isObtainable;
  OptBool isExclusive;
  OptBool isRemoved;
  OptInt rndNumber;
  OptInt xpValue;

  static FishingContent fromJson(const JsonValue& object);
};

SharedList<FishingContent> fishingContentFromJson(const QString& text);
