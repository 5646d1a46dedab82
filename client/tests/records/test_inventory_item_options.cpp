/*
 * Checks the item options reader: its flags and melds list, the recycle flag read only under the
 * capitalised key IsRecycleable, and wrong kinds blamed on InventoryItemOptions or Meld with the
 * key at fault.
 */
#include <gtest/gtest.h>

#include "models/backend/inventory_item_options.h"
#include "record_test_support.h"

TEST(InventoryItemOptionsRecords, StandInAnswer) {
  // The second meld carries only meldCode and isEnabled, so its other fields stay empty.
  const auto o = inventoryItemOptionsFromJson(qs(R"({"isDroppable":true,"isListable":true,"isBidable":false,
      "IsRecycleable":true,"isAutoReleaseSet":false,"isMeldable":true,"isEquipable":false,"isAutoReleasable":true,
      "melds":[{"meldCode":"M1","meldLabel":"Net","meldImageUrl":"images/melds/net.png",
                "meldDescription":"A net","isEnabled":true},{"meldCode":"M2","isEnabled":false}]})"));
  EXPECT_EQ(o->isDroppable, true);
  EXPECT_EQ(o->isBidable, false);
  EXPECT_EQ(o->IsRecycleable, true);
  EXPECT_EQ(o->isAutoReleasable, true);
  ASSERT_EQ(o->melds->size(), 2u);
  EXPECT_EQ((*o->melds)[0].meldImageUrl, qs("images/melds/net.png"));
  EXPECT_EQ((*o->melds)[1].isEnabled, false);
}

TEST(InventoryItemOptionsRecords, RecycleKeyIsCapitalised) {
  EXPECT_EQ(inventoryItemOptionsFromJson(qs(R"({"IsRecycleable":true})"))->IsRecycleable, true);
  // The lower-case key is passed over without error, leaving the flag empty.
  EXPECT_FALSE(inventoryItemOptionsFromJson(qs(R"({"isRecycleable":true})"))->IsRecycleable);
}

TEST(InventoryItemOptionsRecords, WrongKindsFail) {
  // A number is not taken as a flag: 1 is refused where a bool is expected.
  expectParseErrors(inventoryItemOptionsFromJson,
                    {
                        {"number flag", R"({"isListable":1})", "InventoryItemOptions", "isListable"},
                        {"bad meld", R"({"melds":[{"isEnabled":"yes"}]})", "Meld", "isEnabled"},
                        {"melds not list", R"({"melds":"M1"})", "InventoryItemOptions", "melds"},
                    });
}
