/*
 * Checks that the achievement and auto-release list parsers read their fields, handle an empty
 * array, and reject a text that is not an array or a value of the wrong kind.
 */
#include <gtest/gtest.h>

#include "models/backend/achievement_data.h"
#include "models/backend/autorelease_data.h"
#include "record_test_support.h"

// Only the key spelled exactly like the field, hasAchivement, is read. A key spelled
// hasAchievement is ignored, so the flag stays false.
TEST(AchievementDataRecords, StandInAnswer) {
  const auto list = achievementDataFromJson(qs(R"([{"ID":1,"code":"FIRST_CATCH","label":"First catch",
      "description":"Catch a fish","rndBumper":0,"imgActive":"images/ach/fc.png","imgNa":"images/ach/fc_na.png",
      "xpValue":10,"message":"Well done","hasAchivement":true}])"));
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].code, qs("FIRST_CATCH"));
  EXPECT_EQ((*list)[0].imgNa, qs("images/ach/fc_na.png"));
  EXPECT_EQ((*list)[0].hasAchivement, true);
  EXPECT_FALSE((*achievementDataFromJson(qs(R"([{"hasAchievement":true}])")))[0].hasAchivement);
}

TEST(AutoReleaseDataRecords, StandInAnswer) {
  const auto list = autoReleaseDataFromJson(
      qs(R"([{"Code":"FISH_T1","Label":"Herring","Image":"images/fish/h.png","IsAutoReleaseSet":false}])"));
  EXPECT_EQ((*list)[0].Code, qs("FISH_T1"));
  EXPECT_EQ((*list)[0].IsAutoReleaseSet, false);
  // An empty array is a valid answer and yields a present list with no entries.
  EXPECT_TRUE(autoReleaseDataFromJson(qs("[]"))->empty());
}

// When the whole text is not an array, the error names the list's record with an empty key. A bad
// value inside an element names that key, such as ID or IsAutoReleaseSet.
TEST(AchievementAutoReleaseRecords, WrongKindsFail) {
  expectParseErrors(achievementDataFromJson, {
                                                 {"null", "null", "AchievementData", ""},
                                                 {"real id", R"([{"ID":1.0}])", "AchievementData", "ID"},
                                             });
  expectParseErrors(autoReleaseDataFromJson,
                    {
                        {"object", "{}", "AutoReleaseData", ""},
                        {"text flag", R"([{"IsAutoReleaseSet":"false"}])", "AutoReleaseData", "IsAutoReleaseSet"},
                    });
}
