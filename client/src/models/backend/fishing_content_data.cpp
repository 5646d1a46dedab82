/*
 * Gives EventSource its single text name through an EnumValues table, and maps a catch's JSON keys
 * to its fields. It also reads a JSON array text into a shared list of catches.
 */
#include "models/backend/fishing_content_data.h"

#include "models/field_reader.h"

// One entry only: the lower-case text "assettype" stands for the upper-case enumerator.
const FishingEnumValues eventSourceValues{{QStringLiteral("assettype"), EventSource::ASSETTYPE}};

// The unnamed parameter only selects this overload by type; its value is never read.
const FishingEnumValues& enumTable(EventSource) { return eventSourceValues; }

FishingContent FishingContent::fromJson(const JsonValue& object) {
  return readFields<FishingContent>(
      object, "FishingContent", "eventId", &FishingContent::eventId, "eventSource", &FishingContent::eventSource,
      "eventCode", &FishingContent::eventCode, "EventLabel", &FishingContent::EventLabel, "eventTier",
      &FishingContent::eventTier, "eventVolume", &FishingContent::eventVolume, "EventDescription",
      &FishingContent::EventDescription, "EventImageUrl", &FishingContent::EventImageUrl, "script",
      &FishingContent::script, "quantity", &FishingContent::quantity, "isObtainable", &FishingContent::isObtainable,
      "isExclusive", &FishingContent::isExclusive, "isRemoved", &FishingContent::isRemoved, "rndNumber",
      &FishingContent::rndNumber, "xpValue", &FishingContent::xpValue);
}

SharedList<FishingContent> fishingContentFromJson(const QString& text) {
  return listFromJsonText<FishingContent>(text, "FishingContent");
}
