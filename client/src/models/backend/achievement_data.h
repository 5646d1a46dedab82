#pragma once

#include "models/record_types.h"

// The achievements (`gGetPlayerAchivementView`, a JSON array).

// One achievement.
struct AchievementData {
  OptInt ID;     // the achievements page orders by it
  OptText code;  // the loop's new-achievement events carry these codes
  OptText label;
  OptText description;
  OptInt rndBumper;
  OptText imgActive;  // picture once gained
  OptText imgNa;      // picture while not gained
  OptInt xpValue;
  OptText message;
  OptBool hasAchivement;  // spelt so

  static AchievementData fromJson(const JsonValue& object);
};

SharedList<AchievementData> achievementDataFromJson(const QString& text);
