// The badge counters and the reloads they start.
#include <QSignalSpy>

#include "models/providers/global_state.h"
#include "loop_fixture.h"
#include "models/providers/chat_provider.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/inventory_data_provider.h"
#include "models/providers/page_location_cells.h"
#include "widgets/moduls/inventory/inventory_list.h"
#include "widgets/moduls/market/market_list.h"

namespace {

using Json = nlohmann::json;

// Fixture whose helpers reach the counters through the shared state container, so each test acts
// on the notifier held there; value() reads its current state.
class EventCountersTest : public LoopAnswerTest {
 protected:
  EventCountNotifier& counters() { return globalStateContainer().read(eventCountProvider); }
  const EventCounters& value() { return counters().state(); }
};

// Setting 3, 3 and then 0 leaves the counter at 3 with one changed signal and one M21 reload, so
// neither a repeated number nor a zero counts as new.
TEST_F(EventCountersTest, ShopCountTakesANewNumberOnce) {
  QSignalSpy spy(&counters(), &CellBase::changed);
  counters().setShopCount(3);
  counters().setShopCount(3);
  counters().setShopCount(0);
  EXPECT_EQ(value().shopCounter, 3);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_EQ(calls("M21").size(), 1u);
}

// The inventory counter adds rather than replaces: 2 then 1 gives 3, and each call reloads both
// the inventory (M28) and the melds (M89).
TEST_F(EventCountersTest, InventoryReloadsThePickedLocationAndTheMelds) {
  counters().setInventoryCount(2);
  // With no city picked yet, the reload asks for the empty location.
  EXPECT_EQ(lastCall("M28"), Json{""});
  globalStateContainer().write(cityProvider, std::optional<QString>("CU"));
  counters().setInventoryCount(1);
  EXPECT_EQ(lastCall("M28"), Json{"CU"});
  EXPECT_EQ(calls("M89").size(), 2u);
  EXPECT_EQ(value().inventoryCounter, 3);
}

// The listing reload asks for the city held in cityProviderMarket, not the inventory's city.
TEST_F(EventCountersTest, ListingReloadsThePickedMarket) {
  globalStateContainer().write(cityProviderMarket, std::optional<QString>("TI"));
  counters().setListingCount(4);
  EXPECT_EQ(lastCall("M43"), Json{"TI"});
  EXPECT_EQ(value().listingCounter, 4);
}

TEST_F(EventCountersTest, AFailedReloadKeepsTheCountAndTheHeldView) {
  // An answer the inventory load cannot use, so its cell stays null.
  setAnswer("M28", R"({"Items":5})");
  counters().setInventoryCount(1);
  EXPECT_EQ(value().inventoryCounter, 1);
  EXPECT_EQ(globalStateContainer().value(inventoryDataProvider), nullptr);
  EXPECT_EQ(calls("M89").size(), 1u) << "the meld reload still runs";
}

TEST_F(EventCountersTest, PaymentsSeenOnTheWalletPageRaiseNoBadge) {
  const struct {
    Page page;
    int counted;
  } cases[] = {{Page::Home, 2}, {Page::Market, 2}, {Page::Wallet, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(toInt(c.page));
    // Reset before each case so no earlier case's count carries into this one.
    counters().resetWalletCount();
    globalStateContainer().write(activeMenuProvider, toInt(c.page));
    // Taken per case because the call log keeps the reloads of earlier cases.
    const size_t reloads = calls("M11").size();
    counters().setWalletCount(2);
    EXPECT_EQ(value().walletCounter, c.counted);
    EXPECT_EQ(calls("M11").size(), reloads + 1) << "the wallet view is read again either way";
  }
}

// Before the chat is hidden a call adds nothing; once it is hidden each call adds one, so two
// calls give 2.
TEST_F(EventCountersTest, ChatCountsOnlyWhileTheChatIsHidden) {
  counters().setChatCount();
  EXPECT_EQ(value().chatCounter, 0);
  globalStateContainer().write(chatHiddenProvider, true);
  counters().setChatCount();
  counters().setChatCount();
  EXPECT_EQ(value().chatCounter, 2);
}

// Each of the five resets emits changed even with nothing to clear, unlike the shop setter, which
// ignores an unchanged value.
TEST_F(EventCountersTest, AResetAlwaysReplacesTheState) {
  QSignalSpy spy(&counters(), &CellBase::changed);
  counters().resetInventoryCount();
  counters().resetWalletCount();
  counters().resetListingCount();
  counters().resetChatCount();
  counters().resetAchievementCount();
  EXPECT_EQ(spy.count(), 5);
}

}  // namespace
