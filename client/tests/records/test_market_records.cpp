/*
 * Checks the market readers. The market view reader reads an item list. The order list reader
 * takes a top-level array. The shop stock reader nests orders of the same shape. A last reader
 * handles a token sale transaction. A single order text, kOrder, is used both alone and nested,
 * and one template checks it in both order records, so those records share these field names and
 * values. The last test checks that wrong kinds are blamed on the right record and key.
 */
#include <gtest/gtest.h>

#include "models/backend/market_items.h"
#include "models/backend/market_view_data.h"
#include "models/backend/shop_market_items.h"
#include "models/backend/token_sale_accept_tx.h"
#include "record_test_support.h"

namespace {

// Sample order: integer ID, txDate and price, text type and txHash, and canCancel and isShopItem
// as flags.
const char* const kOrder =
    R"({"ID":31,"type":"TOKEN-SELL","txHash":"ab12","txDate":1700000000,"canCancel":true,
  "price":120000,"tokenQuantity":2,"stockQuantity":0,"isShopItem":false})";

// Works with any record that has these fields, so it serves the orders of both the list reader and
// the shop reader.
template <class Order>
void expectStandInOrder(const Order& o) {
  EXPECT_EQ(o.ID, 31);
  EXPECT_EQ(o.type, qs("TOKEN-SELL"));
  EXPECT_EQ(o.txDate, 1700000000);
  EXPECT_EQ(o.canCancel, true);
  EXPECT_EQ(o.price, 120000);
  EXPECT_EQ(o.isShopItem, false);
}

}  // namespace

TEST(MarketViewRecords, StandInAnswer) {
  const auto view = marketViewFromJson(qs(R"({"locationCode":"AL","locationLabel":"Alba","items":[
      {"assetCode":"FISH_T1","assetImgUrl":"images/fish/h.png","assetLabel":"Herring","assetDescription":"d",
       "assetTier":1,"volume":12,"faucetCount":0,"tokenSellCount":3,"tokenBuyCount":1,"lotteryCount":0,
       "isNew":true}]})"));
  EXPECT_EQ(view->locationLabel, qs("Alba"));
  const MarketViewItem& item = (*view->items)[0];
  // In a view item, volume is real, so 12 reads as 12.0. In the shop stock, volume is an integer
  // and 12.5 is refused.
  EXPECT_DOUBLE_EQ(*item.volume, 12.0);
  EXPECT_EQ(item.tokenSellCount, 3);
  EXPECT_EQ(item.isNew, true);
}

TEST(MarketItemsRecords, OrdersOfBothKinds) {
  // The order list reader takes a top-level array, built here by wrapping kOrder in brackets.
  const auto orders = marketItemsFromJson(qs("[") + qs(kOrder) + qs("]"));
  expectStandInOrder((*orders)[0]);
  EXPECT_TRUE(marketItemsFromJson(qs("[]"))->empty());
  const auto stock = shopMarketItemsFromJson(qs(R"({"assetCode":"STOCK_1","assetImgUrl":"s.png","assetLabel":"Stock",
      "assetDescription":"d","assetTier":1,"volume":12,"faucetCount":1,"tokenSellCount":2,"tokenBuyCount":0,
      "lotteryCount":5,"items":[)") + qs(kOrder) +
                                             qs("]}"));
  EXPECT_EQ(stock->volume, 12);
  EXPECT_EQ(stock->lotteryCount, 5);
  expectStandInOrder((*stock->items)[0]);
}

TEST(TokenSaleAcceptTxRecords, StandInContent) {
  const auto tx = tokenSaleAcceptTxFromJson(qs(R"({"assetCode":"FISH_T1","tokenId":"17","tokenTicker":"FSH",
      "tokenName":"Herring","quantity":2,"askingPrice":120000,"networkFee":250,"sellingAddress":"bitcoincash:qz",
      "totalCostOfListing":120250})"));
  // tokenId is kept as text even though it looks numeric; a numeric 17 is refused below.
  EXPECT_EQ(tx->tokenId, qs("17"));
  EXPECT_EQ(tx->totalCostOfListing, 120250);
  EXPECT_EQ(tx->sellingAddress, qs("bitcoincash:qz"));
}

TEST(MarketRecords, WrongKindsFail) {
  // A bad order in the list reader is blamed on MarketItems with the key, while a bad order inside
  // the shop stock is blamed on ShopMarketItem.
  expectParseErrors(marketItemsFromJson, {
                                             {"null", "null", "MarketItems", ""},
                                             {"real price", R"([{"price":1.5}])", "MarketItems", "price"},
                                         });
  expectParseErrors(shopMarketItemsFromJson,
                    {
                        {"empty answer", "", "ShopMarketItems", ""},
                        {"real volume", R"({"volume":12.5})", "ShopMarketItems", "volume"},
                        {"bad order", R"({"items":[{"canCancel":"no"}]})", "ShopMarketItem", "canCancel"},
                    });
  expectParseErrors(marketViewFromJson,
                    {
                        {"text volume", R"({"items":[{"volume":"12"}]})", "MarketViewItem", "volume"},
                    });
  expectParseErrors(tokenSaleAcceptTxFromJson,
                    {
                        {"numeric token id", R"({"tokenId":17})", "TokenSaleAcceptTx", "tokenId"},
                    });
}
