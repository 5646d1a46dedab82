/*
 * Checks two readers. The asset lookup reader reads a JSON array of CombatSpoilAsset records. The
 * news feed reader reads routeInfo, whose routes nest inventoryInfo lists. A missing list stays an
 * empty optional, while an empty array gives a present, empty list. Wrong kinds must be blamed on
 * the innermost record and key.
 */
#include <gtest/gtest.h>

#include "models/backend/combat_spoils.h"
#include "models/game/news_feed.h"
#include "record_test_support.h"

TEST(CombatSpoilRecords, StandInAnswer) {
  const auto spoils = assetLookupFromJson(qs(R"([{"assetCode":"FISH_T1","assetImage":"images/fish/herring.png",
      "assetLabel":"Herring","assetDescription":"A fish","assetVolume":3,"quantity":2,"assetTier":1}])"));
  ASSERT_EQ(spoils->size(), 1u);
  // assetVolume is real, so the integer 3 reads as 3.0, while quantity must be an integer: 2.0 is
  // refused below.
  EXPECT_DOUBLE_EQ(*(*spoils)[0].assetVolume, 3.0);
  EXPECT_EQ((*spoils)[0].assetTier, 1);
  EXPECT_TRUE(assetLookupFromJson(qs("[]"))->empty());
}

TEST(NewsFeedRecords, StandInAnswerAndNoNews) {
  const auto feed = newsFeedFromJson(qs(R"({"routeInfo":[{"startPoint":"AL","destinationPoint":"CU",
      "totalFishingBoats":3,"totalPirateBoats":1,"totalDestroyedFishingBoats":0,"totalDestroyedPirateBoats":1,
      "inventoryInfo":[{"tier":1,"totalQuantity":40},{"tier":2,"totalQuantity":5}]}]})"));
  const RouteInfo& route = (*feed->routeInfo)[0];
  EXPECT_EQ(route.destinationPoint, qs("CU"));
  EXPECT_EQ(route.totalDestroyedPirateBoats, 1);
  EXPECT_EQ((*route.inventoryInfo)[1].totalQuantity, 5);
  // An answer without routeInfo gives no list, whereas an empty array gives an empty one.
  EXPECT_FALSE(newsFeedFromJson(qs("{}"))->routeInfo);
  EXPECT_TRUE(newsFeedFromJson(qs(R"({"routeInfo":[]})"))->routeInfo->empty());
}

TEST(CombatSpoilNewsFeedRecords, WrongKindsFail) {
  // An object where an array is expected, or a null element among good ones, is blamed on
  // CombatSpoilAsset with no key.
  expectParseErrors(assetLookupFromJson, {
                                             {"object", "{}", "CombatSpoilAsset", ""},
                                             {"real quantity", R"([{"quantity":2.0}])", "CombatSpoilAsset", "quantity"},
                                             {"one bad element", R"([{},null])", "CombatSpoilAsset", ""},
                                         });
  expectParseErrors(newsFeedFromJson,
                    {
                        {"null", "null", "NewsFeed", ""},
                        {"real tier", R"({"routeInfo":[{"inventoryInfo":[{"tier":1.5}]}]})", "InventoryInfo", "tier"},
                    });
}
