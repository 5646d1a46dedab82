// The inventory, transfer, achievement and fishing screens over the
// stand-in's "inventory-branches" player: what its stores, options, melds,
// achievements and scripted catches make the screens show and do.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

#include "api/backend.h"
#include "helper/dialog_hooks.h"
#include "models/providers/achievement_data_provider.h"
#include "models/providers/error_provider.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/global_state.h"
#include "models/providers/inventory_data_provider.h"
#include "models/providers/meld_data_provider.h"
#include "shell_hooks.h"
#include "support/qt_print.h"
#include "support/shell_window.h"
#include "support/stand_in_fixture.h"
#include "support/wait_until.h"
#include "widgets/common_widgets/boat_inventory_transfer/boat_inventory_transfer_dialog.h"
#include "widgets/common_widgets/radial_menu/radial_menu.h"
#include "widgets/kit/picture_tile.h"
#include "widgets/kit/sticky_section_list.h"
#include "widgets/navigation/fish_button.h"
#include "widgets/pages/achievement.h"
#include "widgets/pages/inventory.h"

namespace {

using Json = nlohmann::json;

class InventoryBranchesTest : public WithShellWindow<StandInTest> {
 protected:
  // The cells and dialog hooks are cleared before the hooks are installed and the window opens, so
  // no state left by an earlier test reaches the new window. The scenario is played last.
  void SetUp() override {
    StandInTest::SetUp();
    globalStateContainer().clear();
    resetDialogHooks();
    installShellHooks();
    openWindow();
    m_scenario = playScenario("inventory-branches");
  }
  // The window closes first, and the reactions its closing widgets queue are drained, so they run
  // before the cells they read are cleared.
  void TearDown() override {
    closeWindow();
    drainCellReactions();
    globalStateContainer().clear();
    resetDialogHooks();
    StandInTest::TearDown();
  }

  // Loads the store `location` from the library and shows the inventory page.
  Inventory* showInventory(const QString& location) {
    // The fetch fills inventoryDataProvider before the page is built, so the page's first build
    // already holds the store. The drain then lets the page react before the caller inspects it.
    // The window is the page's parent, so a page the caller never deletes goes with the window.
    FetchDataApi().getInventoryData(location);
    auto* page = new Inventory(m_window.get());
    page->resize(m_window->size());
    page->show();
    drainCellReactions();
    return page;
  }
  QString text(const QString& name) const {
    auto* label = find<QLabel>(name);
    return label ? label->text() : QStringLiteral("<none>");
  }
  // Gives each menu action's name, with "-" when its image path contains "non-active" and "+" when
  // it contains "auto-release-active"; the first check wins. For example, an item with
  // auto-release set reads "autoRelease+". A missing menu gives the one entry "<no menu>", so the
  // comparison prints it.
  QStringList menuOf(const QString& code) const {
    QStringList names;
    if (auto* menu = find<RadialMenu>(QStringLiteral("inventoryMenu_") + code)) {
      for (const RadialMenuItem& item : menu->items())
        names << item.name + (item.imagePath.contains(QLatin1String("non-active"))            ? QStringLiteral("-")
                              : item.imagePath.contains(QLatin1String("auto-release-active")) ? QStringLiteral("+")
                                                                                              : QString());
    } else {
      names << QStringLiteral("<no menu>");
    }
    return names;
  }
  // Taps the first entry named `action` and drains, so its dialog or state change is in place on
  // return. The fatal assertions here end only this helper, not the calling test.
  void runItem(const QString& code, const QString& action) {
    auto* menu = find<RadialMenu>(QStringLiteral("inventoryMenu_") + code);
    ASSERT_NE(menu, nullptr) << code.toStdString();
    for (const RadialMenuItem& item : menu->items()) {
      if (item.name == action) {
        item.onTap();
        drainCellReactions();
        return;
      }
    }
    FAIL() << "no action " << action.toStdString() << " on " << code.toStdString();
  }
  // Quantity of `code` in the library's store `location` (0: none).
  static qint64 held(const QString& location, const QString& code) {
    FetchDataApi().getInventoryData(location);
    const Shared<InventoryContent>& record = globalStateContainer().value(inventoryDataProvider);
    if (!record || !record->Items) return 0;
    for (const Item& item : *record->Items)
      if (item.Code == code) return item.Quantity.value_or(0);
    return 0;
  }
  // Gives "code:Ttier" for each item in the inventory cell, with an empty code and tier 0 for
  // unset fields. It is printed when a card count differs.
  static QStringList codes() {
    QStringList list;
    const Shared<InventoryContent>& record = globalStateContainer().value(inventoryDataProvider);
    if (record && record->Items)
      for (const Item& item : *record->Items)
        list << QStringLiteral("%1:T%2").arg(item.Code.value_or(QString())).arg(item.Tier.value_or(0));
    return list;
  }
  // An empty optional means the error cell holds no description.
  static std::optional<QString> lastError() { return globalStateContainer().value(errorProvider).errorDescription; }

  Json m_scenario;
};

// Red means current has reached max. CU at 120.00/120 is red, while FE at 119.99/120 is not, so
// being close is not enough.
TEST_F(InventoryBranchesTest, EachStoreShowsItsItemsByTierAndItsCapacityRedOnlyWhenFull) {
  const struct {
    const char* location;
    const char* title;
    const char* capacity;
    bool red;
    QStringList tiers;
    int cards;
  } cases[] = {
      {"SAT-LAKE", "Inventory at: Sat Lake:", "40.00/50", false, {"Tier 1", "Tier 2"}, 6},
      {"AL", "Inventory at: Alderon:", "110.00/120", false, {"Tier 1", "Tier 2", "Tier 3", "Tier 4"}, 14},
      {"CU", "Inventory at: Cudworth:", "120.00/120", true, {"Tier 1"}, 2},
      {"FE", "Inventory at: Fengxiang:", "119.99/120", false, {"Tier 1"}, 2},
      {"V1", "Inventory at: Sea Breeze:", "19.25/30", false, {"Tier 1", "Tier 2"}, 5},
  };
  // Each case builds and deletes its own page, so one store's cards and headers are never counted
  // for the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    Inventory* page = showInventory(QString::fromLatin1(c.location));
    EXPECT_EQ(text("inventoryTitle"), QString::fromLatin1(c.title));
    EXPECT_EQ(text("inventoryCapacity"), QString::fromLatin1(c.capacity));
    EXPECT_EQ(find<QLabel>("inventoryCapacity")->palette().color(QPalette::WindowText) == QColor(Qt::red), c.red);
    QStringList tiers;
    // Only headers visible within the page count; tier sections that exist but are hidden are left
    // out.
    for (auto* header : page->findChildren<StickyHeader*>())
      if (header->isVisibleTo(page)) tiers << header->title();
    EXPECT_EQ(tiers, c.tiers);
    EXPECT_EQ(page->findChildren<RadialMenu*>().size(), c.cards) << codes().join(' ').toStdString();
    delete page;
  }
}

TEST_F(InventoryBranchesTest, AnItemMenuOffersExactlyWhatItsOptionsAllow) {
  // One row per combination of options the player's stores hold; "-" marks
  // an action shown greyed out, "+" an auto-release already set.
  const struct {
    const char* location;
    const char* code;
    QStringList menu;
  } cases[] = {
      {"AL", "salmon", {"meld", "listing", "drop", "autoRelease", "bid"}},
      {"AL", "tuna", {"listing", "drop", "autoRelease", "bid"}},
      {"AL", "trout", {"meld", "listing", "drop", "autoRelease+", "bid"}},
      {"V1", "perch", {"listing-", "drop", "autoRelease+", "bid-"}},
      {"V1", "rope", {"meld", "listing-", "drop", "bid-"}},
      {"AL", "golden-carp", {"listing", "bid-"}},
      {"AL", "old-anchor", {"meld", "listing", "drop", "recycle", "bid"}},
      {"AL", "rope", {"meld", "listing", "drop", "bid"}},
      {"AL", "sea-chest", {"listing", "drop", "recycle", "bid"}},
      {"AL", "box-small", {"listing", "drop", "recycle", "equip", "bid"}},
      {"AL", "cod", {"listing", "drop", "bid"}},
      {"V1", "box-small", {"listing-", "drop", "recycle", "bid-"}},
      {"FE", "lucky-token", {"listing-", "bid-"}},
  };
  // The store is rebuilt for every row, so each item's menu comes from its own store's options.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.location) + " " + c.code);
    Inventory* page = showInventory(QString::fromLatin1(c.location));
    EXPECT_EQ(menuOf(QString::fromLatin1(c.code)), c.menu);
    delete page;
  }
}

TEST_F(InventoryBranchesTest, AnAcceptedDropChangesTheStoreAndARefusedRecycleShowsTheLibrarysText) {
  showInventory(QStringLiteral("AL"));
  runItem(QStringLiteral("cod"), QStringLiteral("drop"));
  auto* field = find<QLineEdit>(QStringLiteral("dropDialogField"));
  ASSERT_NE(field, nullptr);
  // Selecting all first makes the typed "9" replace any quantity the field starts with.
  field->selectAll();
  QTest::keyClicks(field, QStringLiteral("9"));
  click(QStringLiteral("dropDialogConfirm"));
  // Waits for the label to leave its starting value. Then 110.00 − 9 × 1.5 = 96.50, and 40 cod
  // remain, so the store held 49 before.
  ASSERT_TRUE(waitUntil([&] { return text("inventoryCapacity") != QLatin1String("110.00/120"); }));
  EXPECT_EQ(text("inventoryCapacity"), QStringLiteral("96.50/120")) << "nine cod of 1.5 each";
  EXPECT_FALSE(lastError().has_value()) << lastError()->toStdString();
  EXPECT_EQ(held(QStringLiteral("AL"), QStringLiteral("cod")), 40);
  // The first page is left under the window, and a second one is built over the store as it is
  // after the drop.
  drainCellReactions();
  // The page still offers the old anchors the library has meanwhile let go.
  showInventory(QStringLiteral("AL"));
  // This drop goes straight to the backend and does not refresh the inventory cell. The page still
  // has an old-anchor card and menu, so the recycle below acts on what the page showed before.
  Backend::backendFacade().Inventory.iDropItem(QStringLiteral("AL"), QStringLiteral("old-anchor"), QStringLiteral("2"));
  runItem(QStringLiteral("old-anchor"), QStringLiteral("recycle"));
  click(QStringLiteral("recycleDialogConfirm"));
  // The refusal arrives in the error cell, and its description is the library's own sentence.
  ASSERT_TRUE(waitUntil([&] { return lastError().has_value(); }));
  EXPECT_EQ(*lastError(), QStringLiteral("Old anchor is not at Alderon."));
}

TEST_F(InventoryBranchesTest, AMoveFromTheBoatShowsInBothStores) {
  // Opens a dialog between boat V1 and city AL. The Completion reports when it closes.
  const Completion closed = showInventoryTransferDialog(m_window.get(), QStringLiteral("V1"), QStringLiteral("AL"));
  drainCellReactions();
  ASSERT_NE(find<PictureTile>(QStringLiteral("transferItem_V1_salmon")), nullptr);
  // Labels read "Name (quantity)". They are taken before the click so the wait can notice the
  // change.
  const QString boatBefore = find<PictureTile>(QStringLiteral("transferItem_V1_salmon"))->label();
  const QString cityBefore = find<PictureTile>(QStringLiteral("transferItem_AL_salmon"))->label();
  // One click moves one salmon: boat 5→4 and city 3→4. The capacities move by the same 0.50, city
  // 110.00→110.50 and boat 19.25→18.75.
  click(QStringLiteral("transferItem_V1_salmon"));
  ASSERT_TRUE(
      waitUntil([&] { return find<PictureTile>(QStringLiteral("transferItem_V1_salmon"))->label() != boatBefore; }));
  EXPECT_EQ(boatBefore, QStringLiteral("Salmon (5)"));
  EXPECT_EQ(cityBefore, QStringLiteral("Salmon (3)"));
  EXPECT_EQ(find<PictureTile>(QStringLiteral("transferItem_V1_salmon"))->label(), QStringLiteral("Salmon (4)"));
  EXPECT_EQ(find<PictureTile>(QStringLiteral("transferItem_AL_salmon"))->label(), QStringLiteral("Salmon (4)"));
  EXPECT_EQ(text("transferCityCapacity"), QStringLiteral("(110.50/120)"));
  EXPECT_EQ(text("transferBoatCapacity"), QStringLiteral("(18.75/30)"));
  // held re-fetches each store, so this checks that the library agrees with what the dialog shows.
  EXPECT_EQ(held(QStringLiteral("V1"), QStringLiteral("salmon")), 4);
  EXPECT_EQ(held(QStringLiteral("AL"), QStringLiteral("salmon")), 4);
  click(QStringLiteral("transferClose"));
  EXPECT_TRUE(waitUntil([&] { return closed.isDone(); }));
}

TEST_F(InventoryBranchesTest, TheAchievementPageShowsWhatWasEarnedAndWhichMeldsCanBeMade) {
  // Both cells are filled before the page is built, so the tiles are there on the first drain.
  FetchDataApi().getMeldData();
  FetchDataApi().getAchievementData();
  auto* page = new Achievement(m_window.get());
  page->resize(m_window->size());
  page->show();
  drainCellReactions();
  // Earned: full strength; not earned: faded. The hidden one stays out of
  // sight until the earned ones are filtered away.
  QStringList seen;
  // One line per tile, in findChildren order: object name, opacity, fill colour and the badge's
  // file name (empty when there is no badge). Earned achievements show opacity 1 and the rest 0.5.
  // Among melds, sea-chest alone has the #fccd63 fill, and fish-platter sits at 0.8 with a badge.
  for (auto* tile : page->findChildren<PictureTile*>())
    seen << tile->objectName() + " " + QString::number(tile->look().opacity) + " " + tile->look().fill.name() + " " +
                tile->look().badge.section('/', -1);
  EXPECT_EQ(seen, (QStringList{
                      "achievementItem_first-trade 0.5 #ffffff ",
                      "achievementItem_first-meld 0.5 #ffffff ",
                      "achievementItem_first-catch 1 #ffffff ",
                      "achievementItem_builder 1 #ffffff ",
                      "achievementItem_sea-legs 1 #ffffff ",
                      "achievementItem_first-battle 0.5 #ffffff ",
                      "achievementItem_keen-angler 0.5 #ffffff ",
                      "achievementItem_rowing-boat 0.5 #ffffff ",
                      "achievementItem_motor-boat 0.5 #ffffff ",
                      "achievementItem_first-listing 0.5 #ffffff ",
                      "meldItem_boat 0.5 #ffffff ",
                      "meldItem_fish-platter 0.8 #ffffff meld-active.png",
                      "meldItem_motor-boat 0.5 #ffffff ",
                      "meldItem_sea-chest 1 #fccd63 meld-active.png",
                      "meldItem_cannon-mk2 0.5 #ffffff ",
                  }));
  // After the Achieved chip is tapped, exactly one achievement tile is expected to have an empty
  // label.
  click(QStringLiteral("achievementChip_Achieved"));
  QStringList hidden;
  for (auto* tile : page->findChildren<PictureTile*>())
    if (tile->objectName().startsWith(QLatin1String("achievementItem_")) && tile->label().isEmpty())
      hidden << tile->objectName();
  EXPECT_EQ(hidden.size(), 1) << "the hidden achievement shows among those not earned";
}

TEST_F(InventoryBranchesTest, AScriptedCatchOpensTheCatchAndKeepingStoresIt) {
  ASSERT_TRUE(control({{"cmd", "catch"}, {"answer", m_scenario["catches"]["mixed"]}}).value("ok", false));
  // The salmon count is taken before fishing, so the check after keeping compares against it.
  const qint64 salmon = held(QStringLiteral("AL"), QStringLiteral("salmon"));
  auto* button = new FishButton(m_window.get());
  button->resize(60, 60);
  button->show();
  click(QStringLiteral("fishButton"));
  ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("fishingKeep")) != nullptr; }));
  QStringList seen;
  // Each tile gives its object name, its label and the number shown on it, in child order.
  for (auto* tile : m_window->findChildren<PictureTile*>())
    seen << tile->objectName() + " " + tile->label() + " " + tile->look().number;
  EXPECT_EQ(seen, (QStringList{"fishingItem_1 Tuna 1", "fishingItem_2 Golden carp 1", "fishingItem_3 Salmon 5",
                               "fishingItem_4 Carp 6"}));
  // Tuna is read while the catch dialog is open but before it is kept.
  const qint64 tuna = held(QStringLiteral("AL"), QStringLiteral("tuna"));
  click(QStringLiteral("fishingKeep"));
  EXPECT_TRUE(waitUntil([&] { return find(QStringLiteral("fishingKeep")) == nullptr; }));
  EXPECT_FALSE(lastError().has_value());
  // Keeping adds each caught quantity: salmon +5 and tuna +1. Carp must come to exactly 6, so AL
  // held none before the catch.
  EXPECT_EQ(held(QStringLiteral("AL"), QStringLiteral("salmon")), salmon + 5);
  EXPECT_EQ(held(QStringLiteral("AL"), QStringLiteral("tuna")), tuna + 1);
  EXPECT_EQ(held(QStringLiteral("AL"), QStringLiteral("carp")), 6);
}

}  // namespace
