/*
 * Checks the inventory content reader on a sample answer with four items, on empty answers, on
 * copyWith, on the item type table and on wrong kinds. Item Type is looked up in
 * inventoryTypeValues, which matches texts exactly. A text missing from that table leaves Type
 * empty rather than failing, while a Type that is not text fails. copyWith builds a new holder
 * that takes the fields set in its argument and keeps the source's others, so its Items compare
 * equal to the source's.
 */
#include <gtest/gtest.h>

#include "models/backend/inventory_content_data.h"
#include "record_test_support.h"

namespace {

// Item 2's lower-case "fish" and item 4's missing Type both leave Type empty. Item 2's integer
// Volume reads as 1.0. Item 1's Description keeps its #VOL# marker as plain text.
const char* const kInventory =
    R"({"LocationCode":"AL","LocationLabel":"Alba","MaxCapacity":40,"CurrentCapacity":12.5,
  "Items":[{"ID":1,"Code":"FISH_T1","Label":"Herring","Description":"#VOL# of fish","Image":"images/fish/h.png",
            "Quantity":4,"Tier":1,"XpValue":3,"Type":"FISH","Volume":0.5},
           {"ID":2,"Code":"ORE_FE","Type":"fish","Volume":1},
           {"ID":3,"Code":"HULL_1","Type":"EQUIPMENT"},
           {"ID":4,"Code":"MYSTERY"}]})";

}  // namespace

TEST(InventoryContentRecords, StandInAnswer) {
  const auto inv = inventoryContentFromJson(qs(kInventory));
  EXPECT_EQ(inv->LocationCode, qs("AL"));
  EXPECT_DOUBLE_EQ(*inv->MaxCapacity, 40.0);
  EXPECT_DOUBLE_EQ(*inv->CurrentCapacity, 12.5);
  const auto& items = *inv->Items;
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].Type, InventoryType::FISH);
  EXPECT_EQ(items[0].Description, qs("#VOL# of fish"));
  EXPECT_DOUBLE_EQ(*items[0].Volume, 0.5);
  EXPECT_FALSE(items[1].Type);
  EXPECT_DOUBLE_EQ(*items[1].Volume, 1.0);
  EXPECT_EQ(items[2].Type, InventoryType::EQUIPMENT);
  EXPECT_FALSE(items[3].Type);
  EXPECT_EQ(items[3].Code, qs("MYSTERY"));
}

TEST(InventoryContentRecords, EmptyAndEmptyItems) {
  const auto empty = inventoryContentFromJson(qs("{}"));
  EXPECT_FALSE(empty->LocationCode);
  EXPECT_FALSE(empty->Items);
  EXPECT_TRUE(inventoryContentFromJson(qs(R"({"Items":[]})"))->Items->empty());
}

TEST(InventoryContentRecords, CopyWithIsAlwaysNewAndSharesItems) {
  const auto inv = inventoryContentFromJson(qs(kInventory));
  // Even with no changes, the copy must compare unequal to its source, so copyWith never hands
  // back the same holder.
  const auto same = inv->copyWith({});
  EXPECT_NE(same, inv);
  EXPECT_EQ(same->Items, inv->Items);
  EXPECT_EQ(same->LocationLabel, inv->LocationLabel);
  EXPECT_EQ(same->MaxCapacity, inv->MaxCapacity);
  // Only CurrentCapacity is set, so only it replaces the source's value; LocationCode, MaxCapacity
  // and Items come from the source.
  InventoryContent changes;
  changes.CurrentCapacity = 20.0;
  const auto changed = inv->copyWith(changes);
  EXPECT_DOUBLE_EQ(*changed->CurrentCapacity, 20.0);
  EXPECT_EQ(changed->Items, inv->Items);
  EXPECT_EQ(changed->LocationCode, qs("AL"));
  EXPECT_DOUBLE_EQ(*changed->MaxCapacity, 40.0);
}

TEST(InventoryContentRecords, TypeTableIsExact) {
  EXPECT_EQ(inventoryTypeValues.fromString(qs("SALVAGE")), InventoryType::SALVAGE);
  EXPECT_EQ(inventoryTypeValues.fromString(qs("RESOURCE")), InventoryType::RESOURCE);
  // The table is case-sensitive: "Resource" is not RESOURCE.
  EXPECT_FALSE(inventoryTypeValues.fromString(qs("Resource")));
}

TEST(InventoryContentRecords, WrongKindsFail) {
  expectParseErrors(inventoryContentFromJson,
                    {
                        {"real quantity", R"({"Items":[{"Quantity":2.5}]})", "Item", "Quantity"},
                        {"type not text", R"({"Items":[{"Type":2}]})", "Item", "Type"},
                        {"text capacity", R"({"MaxCapacity":"40"})", "InventoryContent", "MaxCapacity"},
                        {"one bad item", R"({"Items":[{},true]})", "InventoryContent", "Items"},
                        {"null text", "null", "InventoryContent", ""},
                    });
}
