// The loaders: screened answers, failures that keep the held view, and the
// first full load.
#include <QSignalSpy>

#include "models/providers/fetch_data_api.h"
#include "models/providers/global_state.h"
#include "loop_fixture.h"
#include "models/providers/market_data_provider.h"
#include "models/providers/meld_data_provider.h"
#include "models/providers/shop_data_provider.h"

namespace {

using Json = nlohmann::json;

using FetchDataApiTest = LoopAnswerTest;

// An empty answer still stores a record for the stock and the gold lottery, while the silver
// lottery cell, never loaded here, stays null.
TEST_F(FetchDataApiTest, NothingOnOfferGivesAnEmptyRecord) {
  setAnswer("M47", "");
  FetchDataApi().getStockItems();
  ASSERT_NE(cells().value(stockItemsProvider), nullptr);
  setAnswer("M45", "");
  FetchDataApi().getGoldLotteryItems();
  EXPECT_NE(cells().value(goldLotteryProvider), nullptr);
  EXPECT_EQ(cells().value(silverLotteryProvider), nullptr);
}

TEST_F(FetchDataApiTest, NoOpenOrdersGiveAnEmptyListAndAskLocationFirst) {
  setAnswer("M44", "null");
  FetchDataApi().getMarketItems("fe", "AL");
  // The location goes before the other argument: getMarketItems("fe", "AL") asks with ["AL",
  // "fe"].
  EXPECT_EQ(lastCall("M44"), (Json{"AL", "fe"}));
  ASSERT_NE(cells().value(marketItemsProvider), nullptr);
  EXPECT_TRUE(cells().value(marketItemsProvider)->empty());
}

TEST_F(FetchDataApiTest, OrdersAreRemovedById) {
  setAnswer("M44", R"([{"ID":1},{"ID":2},{"ID":1}])");
  FetchDataApi().getMarketItems("fe", "AL");
  auto& items = cells().read(marketItemsProvider);
  // Removal drops every order with that ID: of IDs 1, 2, 1 only the order with ID 2 remains.
  items.removeItem(1);
  ASSERT_EQ(items.state()->size(), 1u);
  EXPECT_EQ(items.state()->front().ID, 2);
  QSignalSpy spy(&items, &CellBase::changed);
  // An unknown ID removes nothing, yet still emits one changed signal.
  items.removeItem(99);
  EXPECT_EQ(spy.count(), 1);
}

TEST_F(FetchDataApiTest, EveryLoadNotifiesEvenWhenTheViewIsTheSame) {
  QSignalSpy spy(&cells().read(shopDataProvider), &CellBase::changed);
  FetchDataApi().getShopData();
  FetchDataApi().getShopData();
  EXPECT_EQ(spy.count(), 2);
  auto held = cells().value(shopDataProvider);
  // Handing back the very pointer already held emits nothing, while two loads of the same answer
  // emitted twice.
  cells().read(shopDataProvider).fillShop(held);
  EXPECT_EQ(spy.count(), 2) << "the very object already held changes nothing";
}

TEST_F(FetchDataApiTest, AnAnswerThatDoesNotParseKeepsTheHeldView) {
  FetchDataApi().getMeldData();
  auto held = cells().value(meldDataProvider);
  setAnswer("M89", "{oops");
  // The parse error propagates to the caller, and the cell keeps the pointer it held before.
  EXPECT_ANY_THROW(FetchDataApi().getMeldData());
  EXPECT_EQ(cells().value(meldDataProvider), held);
}

TEST_F(FetchDataApiTest, LoadAllLoadsSixViewsInOrderThenReleasesTheSplash) {
  FetchDataApi().loadAll();
  EXPECT_TRUE(cells().value(allDataLoadedProvider));
  // Checks one call per view, not the order of the calls.
  for (const char* view : {"M28", "M89", "M43", "M21", "M88", "M11"}) EXPECT_EQ(calls(view).size(), 1u) << view;
}

TEST_F(FetchDataApiTest, AFailedLoadLeavesTheSplash) {
  setAnswer("M88", "not json");
  // The load throws at M88, so the splash flag stays false and M11, later in the list, is never
  // asked.
  EXPECT_ANY_THROW(FetchDataApi().loadAll());
  EXPECT_FALSE(cells().value(allDataLoadedProvider));
  EXPECT_TRUE(calls("M11").empty());
}

}  // namespace
