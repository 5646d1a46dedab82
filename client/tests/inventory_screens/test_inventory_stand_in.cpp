// The inventory screens over the stand-in library: what its stores hold
// today, its refusals, and (with BCR_SHOTS_DIR set) pictures of every screen
// at the smallest and a large window, with long names and full stores.
#include <QEnterEvent>
#include <QScrollBar>

#include "app_flows/app_fixture.h"
#include "models/providers/achievement_data_provider.h"
#include "models/providers/autorelease_data_provider.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/inventory_data_provider.h"
#include "models/providers/meld_data_provider.h"
#include "models/providers/page_location_cells.h"
#include "widgets/common_widgets/autorelease_dialog.h"
#include "widgets/common_widgets/boat_inventory_transfer/boat_inventory_transfer_dialog.h"
#include "widgets/common_widgets/boat_inventory_transfer/transfer_quantity_dialog.h"
#include "widgets/common_widgets/radial_menu/radial_menu.h"
#include "widgets/kit/sticky_section_list.h"
#include "widgets/moduls/fishing/fishing-dialog.h"
#include "widgets/moduls/inventory/drop_dialog.h"
#include "widgets/moduls/inventory/meld_dialogs.h"
#include "widgets/moduls/market/listing_form.h"
#include "widgets/navigation/top_bar_actions.h"

namespace {

// Runs the whole app. Each test logs in through the first-run flow before opening screens.
class InventoryStandInTest : public AppTest {
 protected:
  // Taps the inventory entry of the top bar and waits for the page's object name. A failed wait
  // ends only this helper.
  void openInventory() {
    TopBarActions::tapPage(ActiveMenu::inventory);
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>("inventoryPage") != nullptr; }));
    drainCellReactions();
  }
  // Gives the action names in the order the menu holds them.
  QStringList menuNames(RadialMenu* menu) {
    QStringList names;
    for (const RadialMenuItem& item : menu->items()) names << item.name;
    return names;
  }
  // A store with long names, every kind, five tiers and a full capacity.
  static Shared<InventoryContent> crowded(int count) {
    nlohmann::json items = nlohmann::json::array();
    const char* kinds[] = {"FISH", "EQUIPMENT", "SALVAGE", "RESOURCE"};
    const char* pictures[] = {"fishes/15-salmon.png", "constructs/cannon-mk1.png", "constructs/old-anchor.png",
                              "assets/constructs/bait.png"};
    for (int i = 0; i < count; ++i) {
      items.push_back({{"ID", i},
                       {"Code", "item-" + std::to_string(i)},
                       {"Label", i % 3 ? "Salmon " + std::to_string(i)
                                       : "Extraordinarily long named golden deep sea salmon " + std::to_string(i)},
                       {"Description", "A long description. #VOL# and #tier#. Caught far out at sea."},
                       {"Image", pictures[i % 4]},
                       {"Quantity", i % 7 == 0 ? 123456 : i + 1},
                       {"Tier", 1 + i % 5},
                       {"Type", kinds[i % 4]},
                       {"Volume", 0.5}});
    }
    // The record is written as JSON text and then read back with inventoryContentFromJson into a
    // Shared record.
    return inventoryContentFromJson(QString::fromStdString(nlohmann::json{
        {"LocationCode", "AL"},
        {"LocationLabel", "Alderon"},
        {"CurrentCapacity", 120.0},
        {"MaxCapacity", 120.0},
        {"Items", items}}.dump()));
  }
};

// The expected title is built from the cell's own LocationLabel, so the test holds for whichever
// store the first run lands in.
TEST_F(InventoryStandInTest, TheLakeStoreShowsItsFishWithTheMenuTheLibraryAllows) {
  loginFirstRun();
  openInventory();
  auto* title = find<QLabel>("inventoryTitle");
  ASSERT_NE(title, nullptr);
  const Shared<InventoryContent>& record = globalStateContainer().value(inventoryDataProvider);
  ASSERT_TRUE(record && record->Items && !record->Items->empty());
  EXPECT_EQ(title->text(), QStringLiteral("Inventory at: ") + record->LocationLabel.value_or(QString()) + ":");
  // Menus are counted across the whole app, so they must match the store's item count exactly: one
  // card per item.
  const QList<RadialMenu*> menus = m_app->findChildren<RadialMenu*>();
  ASSERT_EQ(menus.size(), static_cast<qsizetype>(record->Items->size()));
  for (RadialMenu* menu : menus) {
    for (const RadialMenuItem& item : menu->items()) {
      EXPECT_TRUE(item.name == "listing" || item.name == "bid" || item.name == "drop" || item.name == "meld" ||
                  item.name == "autoRelease" || item.name == "recycle" || item.name == "equip")
          << item.name.toStdString();
    }
    EXPECT_TRUE(menuNames(menu).contains("listing"));
    EXPECT_TRUE(menuNames(menu).contains("bid"));
  }
  shot("inventory-lake-1100");
}

// With the unknown boat V404 there is no boat column, but the close button is still there and
// closing still completes.
TEST_F(InventoryStandInTest, AnUnknownBoatLeavesTheTransferAreaEmpty) {
  loginFirstRun();
  const Completion closed = showInventoryTransferDialog(nullptr, "V404", "AL");
  drainCellReactions();
  EXPECT_EQ(find<QWidget>("transferBoatColumn"), nullptr);
  ASSERT_NE(find<QWidget>("transferClose"), nullptr);
  click(find<QWidget>("transferClose"));
  EXPECT_TRUE(waitUntil([&] { return closed.isDone(); }));
}

TEST_F(InventoryStandInTest, PicturesOfTheInventoryScreens) {
  // Without BCR_SHOTS_DIR the test is skipped, so no picture is taken in ordinary runs.
  if (qEnvironmentVariableIsEmpty("BCR_SHOTS_DIR")) GTEST_SKIP() << "pictures only on request";
  loginFirstRun();
  BackendIsolate::instance().stop();
  openInventory();
  // Each size gives a suffix of its width, for example "-1100", and every picture below is taken
  // again for it.
  for (const QSize size : {QSize(1100, 650), QSize(1920, 1080)}) {
    const QString suffix = QStringLiteral("-%1").arg(size.width());
    m_app->resize(size);
    // The chat-hidden cell is set false again each round, before any picture.
    globalStateContainer().write(chatHiddenProvider, false);
    // Writes the crowded 40-item store straight into the inventory cell and waits for the first
    // card's info button.
    globalStateContainer().read(inventoryDataProvider).fillInventory(crowded(40));
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>("inventoryItemInfo_item-0") != nullptr; }));
    shot("inventory-full" + suffix);
    // Two info buttons open two cards. The picture waits until both are visible.
    click(find<QWidget>("inventoryItemInfo_item-0"));
    click(find<QWidget>("inventoryItemInfo_item-1"));
    ASSERT_TRUE(waitUntil([&] {
      auto* first = find<QWidget>("inventoryInfoCard_item-0");
      auto* second = find<QWidget>("inventoryInfoCard_item-1");
      return first && second && first->isVisible() && second->isVisible();
    }));
    shot("inventory-infobar" + suffix);
    // Removing both codes from infoInvItemsProvider closes their cards. The "intro" picture is
    // taken with none open.
    globalStateContainer().read(infoInvItemsProvider).removeItemCode("item-0");
    globalStateContainer().read(infoInvItemsProvider).removeItemCode("item-1");
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>("inventoryInfoCard_item-0") == nullptr; }));
    EXPECT_EQ(find<QWidget>("inventoryInfoCard_item-1"), nullptr);
    shot("inventory-infobar-intro" + suffix);
    // An empty boat store with a long label and 0/20 capacity. The wait for item-0 to disappear
    // proves the page redrew.
    globalStateContainer()
        .read(inventoryDataProvider)
        .fillInventory(
            inventoryContentFromJson(R"({"LocationCode":"V1","LocationLabel":"A boat with a very long name indeed",
           "CurrentCapacity":0.0,"MaxCapacity":20.0,"Items":[]})"));
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>("inventoryItemInfo_item-0") == nullptr; }));
    shot("inventory-empty" + suffix);
    // The crowded store is put back so the dialogs open over a full store.
    globalStateContainer().read(inventoryDataProvider).fillInventory(crowded(40));
    drainCellReactions();
    // This is item 0: the long-named salmon, quantity 123456, tier 1, FISH.
    const Item item = crowded(1)->Items->front();
    showDropDialog(nullptr, item);
    // Each dialog is awaited as the top widget and closed before the next opens, so each picture
    // holds one dialog.
    ASSERT_TRUE(waitUntil([&] { return topIs("dropDialog"); }));
    shot("drop-dialog" + suffix);
    top()->close();
    showRecycleDialog(nullptr, item);
    ASSERT_TRUE(waitUntil([&] { return topIs("recycleDialog"); }));
    shot("recycle-dialog" + suffix);
    top()->close();
    showInventoryExtendDialog(nullptr, item);
    ASSERT_TRUE(waitUntil([&] { return topIs("equipDialog"); }));
    shot("equip-dialog" + suffix);
    top()->close();
    control({{"cmd", "scenario"}, {"name", "sea-branches"}});
    showInventoryTransferDialog(nullptr, "V1", "AL");
    ASSERT_TRUE(waitUntil([&] { return topIs("inventoryTransferDialog"); }));
    EXPECT_TRUE(waitUntil([&] { return find<QWidget>("transferBoatColumn") != nullptr; }))
        << "the sea-branches boat V1 is known";
    shot("transfer-dialog" + suffix);
    // The hover picture is taken only when the AL cannon card exists. The enter event at (5, 5)
    // inside the card stands for the pointer.
    if (QWidget* card = find<QWidget>("transferItem_AL_cannon-mk1")) {
      QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
      QCoreApplication::sendEvent(card, &enter);
      drainCellReactions();
      shot("transfer-dialog-hover" + suffix);
    }
    top()->close();
    drainCellReactions();
  }
}

TEST_F(InventoryStandInTest, PicturesOfTheAchievementAndFishingScreens) {
  if (qEnvironmentVariableIsEmpty("BCR_SHOTS_DIR")) GTEST_SKIP() << "pictures only on request";
  loginFirstRun();
  BackendIsolate::instance().stop();
  // The catches include a long name, a volume of 0.0 and a quantity of 12.
  const auto catches = fishingContentFromJson(QStringLiteral(
      R"([{"eventId":1,"EventLabel":"Salmon","eventTier":1,"eventVolume":2.5,"EventImageUrl":"fishes/15-salmon.png","quantity":5},
          {"eventId":2,"EventLabel":"A golden carp with a remarkably long name","eventTier":4,"eventVolume":0.0,
           "EventImageUrl":"assets/fishes/golden-carp.png","quantity":12},
          {"eventId":3,"EventLabel":"Trout","eventTier":1,"eventVolume":0.5,"EventImageUrl":"fishes/trout.png","quantity":6},
          {"eventId":4,"EventLabel":"Perch","eventTier":1,"eventVolume":0.5,"EventImageUrl":"fishes/perch.png","quantity":1}])"));
  const auto releases = autoReleaseDataFromJson(QStringLiteral(
      R"([{"Code":"salmon","Label":"Salmon","Image":"fishes/15-salmon.png","IsAutoReleaseSet":true},
          {"Code":"carp","Label":"A carp with a very long name","Image":"fishes/carp.png","IsAutoReleaseSet":false},
          {"Code":"trout","Label":"Trout","Image":"fishes/trout.png","IsAutoReleaseSet":false}])"));
  // Two melds, one enabled and one not, are read from an options JSON.
  const SharedList<Meld> melds =
      inventoryItemOptionsFromJson(
          QStringLiteral(
              R"({"melds":[{"meldCode":"fish-platter","meldLabel":"Fish platter","meldImageUrl":"constructs/fish-platter.png","isEnabled":true},
                   {"meldCode":"sea-chest","meldLabel":"Sea chest of the deep","meldImageUrl":"constructs/sea-chest.png","isEnabled":false}]})"))
          ->melds;
  for (const QSize size : {QSize(1100, 650), QSize(1920, 1080)}) {
    const QString suffix = QStringLiteral("-%1").arg(size.width());
    m_app->resize(size);
    globalStateContainer().write(chatHiddenProvider, false);
    TopBarActions::tapPage(ActiveMenu::achievements);
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>("achievementPage") != nullptr; }));
    drainCellReactions();
    shot("achievements" + suffix);
    if (auto* sections = find<StickySectionList>("achievementSections")) {
      // Scrolls to two-thirds of the range for a picture, then back to the top so later pictures
      // start there.
      sections->verticalScrollBar()->setValue(sections->verticalScrollBar()->maximum() * 2 / 3);
      drainCellReactions();
      shot("achievements-scrolled" + suffix);
      sections->verticalScrollBar()->setValue(0);
    }
    const auto& meldList = *globalStateContainer().value(meldDataProvider);
    const auto& achievementList = *globalStateContainer().value(achievementDataProvider);
    // The first achievement's code (flag false) and the first meld asset's code (flag true) go
    // into infoAchItemsProvider. An unset code becomes "".
    if (!achievementList.empty()) {
      globalStateContainer().read(infoAchItemsProvider).addItemCode(achievementList.front().code.value_or(""), false);
    }
    if (!meldList.empty() && meldList.front().asset) {
      globalStateContainer().read(infoAchItemsProvider).addItemCode(meldList.front().asset->code.value_or(""), true);
    }
    drainCellReactions();
    // A fixed 600 ms wait follows the drained reactions before the picture.
    QTest::qWait(600);
    shot("achievements-infobar" + suffix);
    showFishingDialog(nullptr, catches);
    drainCellReactions();
    shot("fishing-dialog" + suffix);
    // Releasing catch 3 opens the quantity dialog that is pictured next. Release-all then runs on
    // the fishing dialog.
    click(find<QWidget>("fishingItemRelease_3"));
    drainCellReactions();
    shot("fish-quantity-dialog" + suffix);
    top()->close();
    click(find<QWidget>("fishingReleaseAll"));
    drainCellReactions();
    // The auto-release cell is filled before the dialog opens, so the dialog lists these three
    // fish.
    globalStateContainer().read(autoreleaseDataProvider).fillData(releases);
    showAutoReleaseDialog(nullptr);
    drainCellReactions();
    shot("autorelease-dialog" + suffix);
    top()->close();
    showMeldOptionsDialog(nullptr, melds);
    drainCellReactions();
    shot("meld-options-dialog" + suffix);
    top()->close();
    // The meld info is filled by hand; its description carries the #XP# marker.
    MeldInfoData info;
    info.MeldAssetLabel = QStringLiteral("Fish platter");
    info.MeldAssetImgUrl = QStringLiteral("constructs/fish-platter.png");
    info.MeldAssetDescription = QStringLiteral("A platter of the finest fish. Gives #XP#120 experience.");
    showMeldDialog(nullptr, info);
    drainCellReactions();
    shot("meld-dialog" + suffix);
    top()->close();
    // The listing form and the transfer quantity dialog both open over the crowded store's item 0.
    showBidDialog(nullptr, crowded(1)->Items->front());
    drainCellReactions();
    shot("listing-form" + suffix);
    top()->close();
    showTransferQuantityDialog(nullptr, crowded(1)->Items->front());
    drainCellReactions();
    shot("transfer-quantity-dialog" + suffix);
    top()->close();
    drainCellReactions();
  }
}

}  // namespace
