/*
 * Reads shop catalogue and shop cart answers into their records. Checks the values kept, how empty
 * objects and null lists read, and which record and key a wrongly typed value is reported against.
 */
#include <gtest/gtest.h>

#include "models/backend/shop_cart_data.h"
#include "models/backend/shop_content_data.h"
#include "record_test_support.h"

TEST(ShopContentRecords, StandInAnswer) {
  const auto shop = shopContentFromJson(qs(R"({"MonetaryItems":[{"ShopID":1,"PriceTicker":"BCH","Price":50000,
      "AssetTypeID":3,"Code":"AMMO_1","Label":"Shells","Image":"images/items/shells.png","Description":"d",
      "MaxQuantity":10,"MarketQuantity":100,"EffectiveDate":1700000000,"ItemType":2,"FilterType":"AMMO",
      "CanBuy":true}],"OreItems":[]})"));
  const ShopItem& item = (*shop->MonetaryItems)[0];
  EXPECT_EQ(item.Code, qs("AMMO_1"));
  EXPECT_EQ(item.ItemType, 2);
  EXPECT_EQ(item.FilterType, qs("AMMO"));
  EXPECT_EQ(item.CanBuy, true);
  EXPECT_TRUE(shop->OreItems->empty());
  // A missing list stays absent, unlike the explicit [] of OreItems above, which reads as present
  // and empty.
  const auto empty = shopContentFromJson(qs("{}"));
  EXPECT_FALSE(empty->MonetaryItems);
  EXPECT_FALSE(empty->OreItems);
}

TEST(ShopCartRecords, StandInContentAndNullItems) {
  const auto cart = shopCartFromJson(qs(R"({"id":5,"orderDate":1700000000,"TxID":0,"PlayerID":7,"Total":100000,
      "commission":1000,"status":1,"StatusName":"OPEN","statusDate":1700000000,"NetworkFee":250,
      "AmountToPay":101250,"Items":[{"id":1,"salesOrderId":5,"shopCatalogId":1,"quantity":2,"price":50000,
      "code":"AMMO_1"}]})"));
  EXPECT_EQ(cart->AmountToPay, 101250);
  EXPECT_EQ(cart->StatusName, qs("OPEN"));
  EXPECT_EQ((*cart->Items)[0].code, qs("AMMO_1"));
  // "Items":null reads as absent, the same as a missing key, and the rest of the cart is still
  // read.
  const auto noLines = shopCartFromJson(qs(R"({"id":6,"Items":null})"));
  EXPECT_FALSE(noLines->Items);
  EXPECT_EQ(noLines->id, 6);
}

// A wrongly typed field inside a list element is reported against the element record, such as
// ShopItem. A list that is not an array is reported against the record holding it. An integer
// field refuses 1.0.
TEST(ShopRecords, WrongKindsFail) {
  expectParseErrors(shopContentFromJson,
                    {
                        {"text price", R"({"OreItems":[{"Price":"5"}]})", "ShopItem", "Price"},
                        {"list not array", R"({"MonetaryItems":{}})", "ShopContent", "MonetaryItems"},
                    });
  expectParseErrors(shopCartFromJson, {
                                          {"real total", R"({"Total":1.0})", "ShopCart", "Total"},
                                          {"bad line", R"({"Items":[{"code":1}]})", "ShopCartItem", "code"},
                                      });
}
