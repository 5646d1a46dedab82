// The fishing catch dialog, the release quantity dialog and the auto-release
// settings against the scripted library.
#include <QLabel>
#include <QLineEdit>

#include "inventory_fixture.h"
#include "models/providers/autorelease_data_provider.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/inventory_data_provider.h"
#include "widgets/common_widgets/autorelease_dialog.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/picture_tile.h"
#include "widgets/moduls/fishing/fishing-dialog.h"
#include "widgets/moduls/fishing/fishing_actions.h"

namespace {

using Json = nlohmann::json;

// Tests the fishing catch dialog, the release quantity dialog and the auto-release dialog on
// InventoryFakeTest, setting the scripted library's answer for each call code before the action
// that uses it. open() first sets the state the dialog reads: the page's current location, the
// home location code and the home store's capacity. It then shows the dialog with the parsed catch
// list. Tests check the fit line, the fish count provider, the release and keep calls with their
// arguments, and when the returned Completion finishes.
Json entry(int id, int quantity, double volume, const std::string& label = "Salmon") {
  return {{"eventId", id},
          {"EventLabel", label},
          {"eventTier", 1},
          {"eventVolume", volume},
          {"EventImageUrl", "fishes/15-salmon.png"},
          {"quantity", quantity},
          {"isObtainable", true}};
}

class FishingDialogTest : public InventoryFakeTest {
 protected:
  // Shows `catchList` with the page on CU and the home store AL at `current` of `max`.
  void open(const Json& catchList, double current = 40, double max = 50) {
    // The page loads CU first, so prevInventoryLocationProvider records it. M56 then answers the
    // home code AL, and M28 is answered again with AL's store, so the load the dialog starts gets
    // the home capacity.
    setAnswer("M28", inventory("CU", "Cudworth", 0, 60, Json::array()).dump());
    FetchDataApi().getInventoryData("CU");
    setAnswer("M56", "AL");
    setAnswer("M28", inventory("AL", "Alderon", current, max, Json::array()).dump());
    m_closed = showFishingDialog(window(), fishingContentFromJson(QString::fromStdString(catchList.dump())));
    settle();
  }
  // Reads the quantity from the number shown on the catch tile.
  QString quantityOf(int id) { return find<PictureTile>("fishingItem_" + QString::number(id))->look().number; }
  Completion m_closed;
};

TEST_F(FishingDialogTest, OpeningNotesThePageLoadsHomeAndTellsWhenTheCatchDoesNotFit) {
  open(Json::array({entry(1, 5, 2.5), entry(2, 1, 0)}));
  EXPECT_EQ(cells().value(prevInventoryLocationProvider), QStringLiteral("CU"));
  EXPECT_EQ(lastCall("M28"), Json{"AL"});
  // Required volume is 5 x 2.5 + 1 x 0 = 12.5; available is 50 - 40 = 10, so the catch does not
  // fit.
  EXPECT_DOUBLE_EQ(cells().value(fishCountProvider), 12.5);
  EXPECT_EQ(find<QLabel>("fishingFitLine")->text(),
            QStringLiteral("Inventory: 40.00/50 Required: 12.50 Available: 10.00"));
  click("fishingKeep");
  // Keeping a catch that does not fit shows the full-inventory notice and sends no M42.
  EXPECT_TRUE(hooks().calls.contains("info:Inventory full|missing_text in: inventory_full"));
  EXPECT_TRUE(calls("M42").empty());
  EXPECT_FALSE(m_closed.isDone());
}

TEST_F(FishingDialogTest, KeepingAnExactFitEndsTheSession) {
  // 4 x 2.5 = 10 equals the 10 available, so the fit line is hidden and keeping is allowed.
  open(Json::array({entry(1, 4, 2.5)}));
  EXPECT_FALSE(find("fishingFitLine")->isVisibleTo(window()));
  click("fishingKeep");
  EXPECT_EQ(calls("M42").size(), 1u);
  EXPECT_TRUE(waitUntil([&] { return m_closed.isDone(); }));
}

TEST_F(FishingDialogTest, ReleasingLowersOrRemovesAndTheLastVolumeClosesWithoutEnding) {
  open(Json::array({entry(1, 2, 0.5), entry(2, 3, 0)}), 0, 50);
  setAnswer("M39", envelope(""));
  click("fishingItemRelease_1");
  // M39 receives the catch ID and the quantity as strings; the count drops to 1 x 0.5 = 0.5, since
  // entry 2 adds nothing.
  EXPECT_EQ(lastCall("M39"), (Json{"1", "1"}));
  EXPECT_EQ(quantityOf(1), QStringLiteral("1"));
  EXPECT_DOUBLE_EQ(cells().value(fishCountProvider), 0.5);
  // A non-empty message in the envelope is a refusal, so the quantity stays.
  setAnswer("M39", envelope("Unknown catch 1."));
  click("fishingItemRelease_1");
  EXPECT_EQ(quantityOf(1), QStringLiteral("1")) << "a refusal changes nothing";
  setAnswer("M39", envelope(""));
  click("fishingItemRelease_1");
  // Only the zero-volume entry is left, so the dialog closes without sending the keep call M42.
  EXPECT_TRUE(waitUntil([&] { return m_closed.isDone(); })) << "no volume left";
  EXPECT_TRUE(calls("M42").empty());
}

// Entry 7 has 6 and asks for a quantity; releasing a smaller stack sends M39 right away, as above.
TEST_F(FishingDialogTest, SixOrMoreAskHowManyToRelease) {
  open(Json::array({entry(7, 6, 0.5), entry(8, 1, 0.5)}), 0, 50);
  setAnswer("M39", envelope(""));
  click("fishingItemRelease_7");
  ASSERT_NE(find("fishQuantityDialog"), nullptr);
  find<QLineEdit>("fishQuantityDialogField")->clear();
  click("fishQuantityDialogConfirm");
  EXPECT_TRUE(calls("M39").empty()) << "an empty field answers nothing";
  click("fishingItemRelease_7");
  // Selecting the field first makes the typed "4" replace the value already there.
  find<QLineEdit>("fishQuantityDialogField")->selectAll();
  QTest::keyClicks(find("fishQuantityDialogField"), "4");
  click("fishQuantityDialogConfirm");
  ASSERT_TRUE(waitUntil([&] { return !calls("M39").empty(); }));
  EXPECT_EQ(lastCall("M39"), (Json{"7", "4"}));
  settle();
  // 6 - 4 = 2 remain.
  EXPECT_EQ(quantityOf(7), QStringLiteral("2"));
}

TEST_F(FishingDialogTest, ReleaseAllClosesWithoutAnyCall) {
  open(Json::array({entry(1, 2, 0.5)}), 0, 50);
  // Release all closes the dialog and zeroes the count with no release, no keep and no inventory
  // reload.
  const size_t loads = calls("M28").size();
  click("fishingReleaseAll");
  EXPECT_TRUE(waitUntil([&] { return m_closed.isDone(); }));
  EXPECT_DOUBLE_EQ(cells().value(fishCountProvider), 0.0);
  EXPECT_TRUE(calls("M39").empty());
  EXPECT_TRUE(calls("M42").empty());
  EXPECT_EQ(calls("M28").size(), loads);
}

TEST(FishingVolume, CountsOnlyPositiveVolumes) {
  const auto list = fishingContentFromJson(
      QString::fromStdString(Json::array({entry(1, 2, 0.5), entry(2, 3, 0), entry(3, 1, -1.0)}).dump()));
  // 2 x 0.5 + 3 x 0 = 1.0. The -1.0 volume is skipped, not subtracted.
  EXPECT_DOUBLE_EQ(FishingActions::catchVolume(*list), 1.0);
}

class AutoReleaseDialogTest : public InventoryFakeTest {};

TEST_F(AutoReleaseDialogTest, ATapSwitchesTheKindAndReadsTheSettingsAgain) {
  // An empty settings list gives the header and no tiles.
  setAnswer("M32", "[]");
  FetchDataApi().getAutoReleaseData();
  const Completion closed = showAutoReleaseDialog(window());
  settle();
  EXPECT_NE(find("autoReleaseHeader"), nullptr);
  EXPECT_TRUE(find("autoReleaseGrid")->findChildren<PictureTile*>().isEmpty());
  click("autoReleaseClose");
  EXPECT_TRUE(waitUntil([&] { return closed.isDone(); }));
  setAnswer("M32", R"([{"Code":"salmon","Label":"Salmon","IsAutoReleaseSet":true},
                       {"Code":"trout","Label":"Trout","IsAutoReleaseSet":false}])");
  FetchDataApi().getAutoReleaseData();
  showAutoReleaseDialog(window());
  settle();
  EXPECT_EQ(find<PictureTile>("autoReleaseItem_salmon")->look().badge,
            QStringLiteral("assets/icons/auto-release-active.png"));
  // The answer changes before the tap, so the settings read again after it show salmon off and the
  // tile turns white.
  setAnswer("M32", R"([{"Code":"salmon","Label":"Salmon","IsAutoReleaseSet":false},
                       {"Code":"trout","Label":"Trout","IsAutoReleaseSet":false}])");
  click("autoReleaseItem_salmon");
  EXPECT_EQ(lastCall("M34"), Json{"salmon"});
  // Tapping an item already set sends M34; tapping one not set sends M33, as trout shows.
  EXPECT_TRUE(calls("M33").empty());
  EXPECT_EQ(find<PictureTile>("autoReleaseItem_salmon")->look().fill, QColor(Qt::white));
  click("autoReleaseItem_trout");
  EXPECT_EQ(lastCall("M33"), Json{"trout"});
}

}  // namespace
