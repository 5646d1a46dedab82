// The data holders: identity rules of the fill operations, copies of lists,
// empty records for "nothing on offer".
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "models/providers/achievement_data_provider.h"
#include "models/providers/inventory_data_provider.h"
#include "models/providers/market_data_provider.h"
#include "models/providers/meld_data_provider.h"
#include "models/providers/shop_data_provider.h"
#include "models/providers/wallet_data_provider.h"
#include "models/providers/world_loop_provider.h"

namespace {

class DataHoldersTest : public ::testing::Test {
 protected:
  // The providers live in the global container, so it is cleared around each test.
  void SetUp() override { c.clear(); }
  void TearDown() override { c.clear(); }
  StateContainer& c = globalStateContainer();
};

TEST_F(DataHoldersTest, InitialStates) {
  EXPECT_EQ(c.value(inventoryDataProvider), nullptr);
  EXPECT_EQ(c.value(marketItemsProvider), nullptr);
  EXPECT_EQ(c.value(walletDataProvider), nullptr);
  // Unlike the three holders above, which start as null, the meld holder starts as an empty
  // record.
  EXPECT_TRUE(c.value(meldDataProvider)->empty());
  ASSERT_NE(c.value(worldLoopProvider), nullptr);
}

TEST_F(DataHoldersTest, FillingTheVeryObjectHeldChangesNothing) {
  auto& inventory = c.read(inventoryDataProvider);
  QSignalSpy spy(&inventory, &CellBase::changed);
  auto view = inventoryContentFromJson(R"({"LocationCode":"AL"})");
  // The first fill notifies. The second passes the very object already held and changes nothing.
  // The freshly parsed equal content below is a new object and notifies again, for a total of 2.
  inventory.fillInventory(view);
  inventory.fillInventory(view);
  inventory.fillInventory(inventoryContentFromJson(R"({"LocationCode":"AL"})"));
  EXPECT_EQ(spy.count(), 2);
}

TEST_F(DataHoldersTest, WalletIsAlwaysReplaced) {
  auto& wallet = c.read(walletDataProvider);
  QSignalSpy spy(&wallet, &CellBase::changed);
  auto view = walletDataFromJson("{}");
  wallet.fillWalletData(view);
  // The wallet notifies on every fill, even of the very object already held.
  wallet.fillWalletData(view);
  EXPECT_EQ(spy.count(), 2);
}

TEST_F(DataHoldersTest, ListHoldersKeepTheirOwnCopy) {
  auto list = achievementDataFromJson(R"([{"code":"a"}])");
  c.read(achievementDataProvider).fillAchievement(list);
  // The holder stores its own copy, so its pointer differs from the list passed in while the
  // contents match.
  EXPECT_NE(c.value(achievementDataProvider), list);
  ASSERT_EQ(c.value(achievementDataProvider)->size(), 1u);
  EXPECT_EQ(c.value(achievementDataProvider)->front().code, QString("a"));
}

TEST_F(DataHoldersTest, NothingOnOfferIsAnEmptyRecordNotNone) {
  // setNull stores an empty record rather than nullptr.
  c.read(stockItemsProvider).setNull();
  ASSERT_NE(c.value(stockItemsProvider), nullptr);
  c.read(marketItemsProvider).setNull();
  ASSERT_NE(c.value(marketItemsProvider), nullptr);
  EXPECT_TRUE(c.value(marketItemsProvider)->empty());
}

TEST_F(DataHoldersTest, RemovingFromNoListDoesNothing) {
  QSignalSpy spy(&c.read(marketItemsProvider), &CellBase::changed);
  // The market holder starts as null, so removeItem finds no list and emits nothing.
  c.read(marketItemsProvider).removeItem(1);
  EXPECT_EQ(spy.count(), 0);
}

}  // namespace
