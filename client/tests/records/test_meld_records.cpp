/*
 * Checks two readers. The meld content reader reads an array of entries, each with an asset,
 * flags, a quantity and a list of missing items. The meld info reader reads an inventory item list
 * with meld details. The asset's obtained field is looked up in a text table: unknown words leave
 * it empty, while a value that is not text fails. Wrong kinds are blamed on the innermost record.
 */
#include <gtest/gtest.h>

#include "models/backend/meld_content_data.h"
#include "models/backend/meld_info_data.h"
#include "record_test_support.h"

TEST(MeldContentRecords, StandInAnswer) {
  // The first asset's obtained is "meld" and reads as Obtained::MELD. The second's "MELD" is not
  // in the table and leaves it empty, and that entry has no missingItems.
  const auto melds = meldContentFromJson(qs(R"([{"asset":{"ID":9,"code":"NET","label":"Net","description":"#XP#",
      "power":2,"image":"images/melds/net.png","rndBumper":0,"tier":2,"volume":3,"ecosystem":1,"rndScript":"",
      "obtained":"meld","tokenHex":"0a","xpValue":15,"isListable":1},
      "hasMeld":false,"quantity":0,"isMeldable":true,
      "missingItems":[{"code":"FISH_T1","label":"Herring","availableQuantity":1,"requiredQuantity":3,
                       "missingQuantity":2}]},
      {"asset":{"code":"X","obtained":"MELD"}}])"));
  ASSERT_EQ(melds->size(), 2u);
  const MeldContent& first = (*melds)[0];
  EXPECT_EQ(first.asset->volume, 3);
  // isListable is an integer here; a bool true is refused below.
  EXPECT_EQ(first.asset->isListable, 1);
  EXPECT_EQ(first.asset->obtained, Obtained::MELD);
  EXPECT_EQ(first.isMeldable, true);
  // missingQuantity is read as given; here it matches 3 required less 1 available.
  EXPECT_EQ((*first.missingItems)[0].missingQuantity, 2);
  EXPECT_FALSE((*melds)[1].asset->obtained);
  EXPECT_FALSE((*melds)[1].missingItems);
  EXPECT_TRUE(meldContentFromJson(qs("[]"))->empty());
}

TEST(MeldInfoDataRecords, StandInContent) {
  const auto info = meldInfoDataFromJson(qs(R"({"InventoryItems":[{"ID":1,"AssetCode":"FISH_T1","RndBumper":0,
      "Tier":1,"EcoSystem":1,"Quantity":3,"AssetTypeID":2,"TokenHex":"0b","TokenTicker":"FSH","Name":"Herring",
      "RqQuantity":3}],"MaxQuantity":1,"MeldAssetCode":"NET","MeldAssetImgUrl":"images/melds/net.png",
      "MeldAssetLabel":"Net","MeldAssetDescription":"#XP# 15"})"));
  EXPECT_EQ(info->MeldAssetLabel, qs("Net"));
  EXPECT_EQ(info->MaxQuantity, 1);
  EXPECT_EQ((*info->InventoryItems)[0].TokenTicker, qs("FSH"));
  EXPECT_EQ((*info->InventoryItems)[0].RqQuantity, 3);
}

TEST(MeldRecords, WrongKindsFail) {
  // Errors inside an entry's asset are blamed on Asset and its key, not on MeldContent.
  expectParseErrors(meldContentFromJson,
                    {
                        {"null", "null", "MeldContent", ""},
                        {"real volume", R"([{"asset":{"volume":3.5}}])", "Asset", "volume"},
                        {"bool listable", R"([{"asset":{"isListable":true}}])", "Asset", "isListable"},
                        {"obtained not text", R"([{"asset":{"obtained":1}}])", "Asset", "obtained"},
                    });
  expectParseErrors(meldInfoDataFromJson,
                    {
                        {"real max", R"({"MaxQuantity":1.0})", "MeldInfoData", "MaxQuantity"},
                        {"bad item", R"({"InventoryItems":[{"Name":5}]})", "InventoryItem", "Name"},
                    });
}
