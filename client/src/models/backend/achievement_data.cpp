/*
 * Maps each achievement's JSON keys to its fields, and reads a JSON array text into a shared list
 * of these records.
 */
#include "models/backend/achievement_data.h"

#include "models/field_reader.h"

AchievementData AchievementData::fromJson(const JsonValue& object) {
  return readFields<AchievementData>(
      object, "AchievementData", "ID", &AchievementData::ID, "code", &AchievementData::code, "label",
      &AchievementData::label, "description", &AchievementData::description, "rndBumper", &AchievementData::rndBumper,
      "imgActive", &AchievementData::imgActive, "imgNa", &AchievementData::imgNa, "xpValue", &AchievementData::xpValue,
      "message", &AchievementData::message, "hasAchivement", &AchievementData::hasAchivement);
}

SharedList<AchievementData> achievementDataFromJson(const QString& text) {
  return listFromJsonText<AchievementData>(text, "AchievementData");
}
