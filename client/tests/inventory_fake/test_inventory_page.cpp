// The inventory page against the scripted library: header, tier groups,
// filters, city choice, pinning, and the item menu with its flows.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "inventory_fixture.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/inventory_data_provider.h"
#include "widgets/common_widgets/radial_menu/radial_geometry.h"
#include "support/lazy_info_bar.h"
#include "widgets/common_widgets/radial_menu/radial_menu.h"
#include "widgets/common_widgets/radial_menu/radial_menu_detail.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/quantity_editor.h"
#include "widgets/kit/sticky_section_list.h"
#include "widgets/moduls/inventory/inventory_actions.h"
#include "widgets/moduls/inventory/inventory_info_bar.h"
#include "widgets/moduls/inventory/inventory_list.h"
#include "widgets/pages/inventory.h"

namespace {

class InventoryPageTest : public InventoryFakeTest {
 protected:
  // Every test starts with options(false) as the M30 answer, which the page asks once per item
  // when it builds menus; tests that need actions overwrite it before showing the page or
  // rebuilding.
  void SetUp() override {
    InventoryFakeTest::SetUp();
    setAnswer("M30", options(false).dump());
  }
  // Loads `record` as the library's answer and shows the page.
  Inventory* show(const Json& record) {
    setAnswer("M28", record.dump());
    FetchDataApi().getInventoryData(QString());
    auto* page = new Inventory(window());
    page->resize(window()->size());
    page->show();
    settle();
    return page;
  }
  // Only headers visible to the page count, in findChildren order, so a tier whose items are all
  // filtered out drops from the list while a collapsed tier keeps its header.
  static QStringList tierHeaders(Inventory* page) {
    QStringList titles;
    for (auto* header : page->list()->list()->content()->findChildren<StickyHeader*>())
      if (header->isVisibleTo(page)) titles << header->title();
    return titles;
  }
  // Cards are found by the object name "inventoryMenu_" plus the item code; a null result means
  // the card was not made, was filtered out, or was collapsed away.
  RadialMenu* menuOf(const QString& code) { return find<RadialMenu>(QStringLiteral("inventoryMenu_") + code); }
  // The action is picked by its menu name, so an action the options do not allow is simply absent
  // and ends in the FAIL below.
  void runItem(const QString& code, const QString& action) {
    RadialMenu* menu = menuOf(code);
    ASSERT_NE(menu, nullptr);
    for (const RadialMenuItem& item : menu->items()) {
      if (item.name == action) {
        // The menu's own tap callback is emptied before onTap is called directly, so calling it
        // runs only the chosen action; settle() then lets any dialog it opens appear.
        menu->setTapCallback({});
        item.onTap();
        settle();
        return;
      }
    }
    FAIL() << "no action " << action.toStdString();
  }
};

TEST_F(InventoryPageTest, TheCapacityShowsTwoDecimalsAndTurnsRedWhenFull) {
  // The current volume is shown with two decimals and the maximum as a whole number: 0.125 rounds
  // to "0.13" and a maximum of 120.5 shows as "121". Red comes only at 120 of 120, not at 119.99.
  const struct {
    double current, max;
    const char* text;
    bool red;
  } cases[] = {{120, 120, "120.00/120", true},
               {119.99, 120, "119.99/120", false},
               {7.5, 120, "7.50/120", false},
               {0.125, 50, "0.13/50", false},
               {12.5, 120.5, "12.50/121", false}};
  for (const auto& c : cases) {
    Inventory* page = show(inventory("AL", "Alderon", c.current, c.max, Json::array({item("salmon", 2, 1)})));
    auto* capacity = find<QLabel>(QStringLiteral("inventoryCapacity"));
    EXPECT_EQ(capacity->text(), QString(c.text));
    // Red is checked on the label's WindowText palette colour, so a colour set another way would
    // not pass.
    EXPECT_EQ(capacity->palette().color(QPalette::WindowText) == QColor(Qt::red), c.red) << c.text;
    EXPECT_EQ(find<QLabel>(QStringLiteral("inventoryTitle"))->text(), QStringLiteral("Inventory at: Alderon:"));
    delete page;
  }
}

TEST_F(InventoryPageTest, NoItemsShowTheEmptyTextButHiddenKindsShowNothing) {
  // A null item list gives the empty text; the "missing_text in:" form is what the scripted
  // library returns for an untranslated key.
  Inventory* page = show(inventory("AL", "Alderon", 0, 60, Json()));
  EXPECT_TRUE(find(QStringLiteral("inventoryEmpty"))->isVisibleTo(page));
  EXPECT_EQ(find<QLabel>(QStringLiteral("inventoryEmpty"))->text(),
            QStringLiteral("missing_text in: inventory_transfer_no_item"));
  delete page;
  // Hiding the FISH kind hides the only item, a default-kind salmon. The empty text must still
  // stay hidden, because the inventory is not empty, and no tier header is left.
  cells().write(invTypeVisibility, QList<InventoryType>{InventoryType::FISH});
  page = show(inventory("AL", "Alderon", 0, 60, Json::array({item("salmon", 2, 1)})));
  EXPECT_FALSE(find(QStringLiteral("inventoryEmpty"))->isVisibleTo(page));
  EXPECT_TRUE(tierHeaders(page).isEmpty());
}

TEST_F(InventoryPageTest, KindChipsHideTiersOfThatKindAndHeadersCollapseTheirGrid) {
  // Tiers: bait 1, salmon 1, tuna 3, token 2; the last entry loses its tier below. Salmon and tuna
  // take the default kind, which the fish chip hides.
  Json items = Json::array({item("bait", 1, 1, "RESOURCE"), item("salmon", 2, 1), item("tuna", 1, 3),
                            item("token", 1, 2, "TOKEN"), item("untiered", 1, 1)});
  items[4].erase("Tier");
  Inventory* page = show(inventory("AL", "Alderon", 0, 60, items));
  EXPECT_EQ(tierHeaders(page), (QStringList{"Tier 1", "Tier 2", "Tier 3"}));
  EXPECT_EQ(menuOf("untiered"), nullptr) << "an item without a tier is in no group";
  // The chip toggles its kind in invTypeVisibility: the first click adds FISH, so tuna's Tier 3
  // empties and goes. Tier 1 stays through bait (RESOURCE) and Tier 2 through token (TOKEN).
  click(QStringLiteral("inventoryChip_Fish"));
  EXPECT_EQ(cells().value(invTypeVisibility), QList<InventoryType>{InventoryType::FISH});
  EXPECT_EQ(tierHeaders(page), (QStringList{"Tier 1", "Tier 2"})) << "the fish-only tier goes; no kind never hides";
  EXPECT_EQ(menuOf("salmon"), nullptr);
  click(QStringLiteral("inventoryChip_Fish"));
  EXPECT_EQ(tierHeaders(page), (QStringList{"Tier 1", "Tier 2", "Tier 3"}));
  // A tier header click stores its tier in tierVisibility and removes that tier's cards, but the
  // header itself stays visible so it can be opened again.
  click(QStringLiteral("inventoryTier_3"));
  EXPECT_EQ(cells().value(tierVisibility), QList<qint64>{3});
  EXPECT_EQ(menuOf("tuna"), nullptr);
  EXPECT_TRUE(tierHeaders(page).contains("Tier 3"));
  // The collapse outlives a change of city.
  setAnswer("M28", inventory("CU", "Cudworth", 0, 60, Json::array({item("tuna", 1, 3)})).dump());
  InventoryActions::chooseCity("CU");
  settle();
  EXPECT_EQ(menuOf("tuna"), nullptr);
  EXPECT_EQ(tierHeaders(page), QStringList{"Tier 3"});
}

TEST_F(InventoryPageTest, CardsAreMadeAsTheyScrollIntoViewUnderAPinnedHeader) {
  Json items = Json::array();
  // With i / 150, items 0 to 149 fall in Tier 1 and 150 to 299 in Tier 2, so scrolling to the end
  // leaves Tier 2 pinned. A capacity of 600 keeps the page from being full.
  for (int i = 0; i < 300; ++i) items.push_back(item("fish-" + std::to_string(i), 1, 1 + i / 150));
  Inventory* page = show(inventory("AL", "Alderon", 0, 600, items));
  EXPECT_NE(menuOf("fish-0"), nullptr);
  EXPECT_EQ(menuOf("fish-299"), nullptr) << "far below the view: not made yet";
  // Options are asked for all 300 items at the build, even though only the cards near the top
  // exist yet.
  EXPECT_EQ(calls("M30").size(), 300u) << "but every item's options were read";
  QScrollBar* bar = page->list()->list()->verticalScrollBar();
  bar->setValue(bar->maximum());
  settle();
  EXPECT_NE(menuOf("fish-299"), nullptr);
  ASSERT_NE(page->list()->list()->pinned(), nullptr);
  EXPECT_EQ(page->list()->list()->pinned()->title(), QStringLiteral("Tier 2"));
  // pinned() is the sticky tier header; pinnedGroup() stays null because this list has no level
  // above the tiers.
  EXPECT_EQ(page->list()->list()->pinnedGroup(), nullptr) << "the tiers are the only level";
}

TEST_F(InventoryPageTest, TheCitySelectorShowsOnlyForCitiesOnceTheSeaIsOpen) {
  Inventory* page = show(inventory("FE", "Fengxiang", 0, 60, Json::array({item("salmon", 2, 1)})));
  auto* selector = find<QComboBox>(QStringLiteral("inventoryCitySelector"));
  // The selector stays hidden until canSeeCitiesProvider turns true, even for a city inventory.
  EXPECT_FALSE(selector->isVisibleTo(page));
  cells().write(canSeeCitiesProvider, true);
  settle();
  EXPECT_TRUE(selector->isVisibleTo(page));
  EXPECT_EQ(selector->currentIndex(), -1) << "no city chosen yet: the hint shows";
  EXPECT_EQ(selector->placeholderText(), QStringLiteral("Select city"));
  setAnswer("M28", inventory("FE", "Fengxiang", 0, 60, Json::array({item("salmon", 2, 1)})).dump());
  const size_t loads = calls("M28").size();
  page->list()->list()->verticalScrollBar()->setValue(40);
  // The activated signal is emitted directly with index 2, the entry the test expects to be
  // Fengxiang. The choice is written to cityProvider and triggers one more inventory read with
  // "FE" as its only argument.
  selector->activated(2);
  settle();
  EXPECT_EQ(cells().value(cityProvider), std::optional<QString>("FE"));
  EXPECT_EQ(calls("M28").size(), loads + 1);
  EXPECT_EQ(lastCall("M28"), Json{"FE"});
  EXPECT_EQ(selector->currentText(), QStringLiteral("Fengxiang"));
  delete page;
  // canSeeCitiesProvider is still true here, yet a V1 (boat) inventory keeps the selector hidden.
  page = show(inventory("V1", "Sea Dog", 0, 20, Json::array({item("salmon", 2, 1)})));
  EXPECT_FALSE(find<QComboBox>(QStringLiteral("inventoryCitySelector"))->isVisibleTo(page)) << "never on a boat";
}

TEST_F(InventoryPageTest, TheInfoButtonPinsTheItemOnceWithItsNumbersFilledIn) {
  show(inventory("AL", "Alderon", 0, 60,
                 Json::array({item("tuna", 2, 4, "FISH", 2.5, "Big. #VOL# #tier# #VOL#"),
                              item("cod", 1, 4, "FISH", 3, "Cod <b>x</b> #VOL#")})));
  // Two clicks on the same info button pin tuna only once; the pinned list keeps click order, tuna
  // then cod.
  click(QStringLiteral("inventoryItemInfo_tuna"));
  click(QStringLiteral("inventoryItemInfo_tuna"));
  click(QStringLiteral("inventoryItemInfo_cod"));
  const auto& pinned = *cells().value(infoInvItemsProvider);
  ASSERT_EQ(pinned.size(), 2u);
  // Every #VOL# becomes "Volume: " plus the volume and #tier# becomes "Tier: " plus the tier. A
  // whole volume such as 3 shows as "3.0", and markup such as <b> passes through untouched.
  EXPECT_EQ(pinned[0].card.description, QStringLiteral("Big. Volume: 2.5 Tier: 4 Volume: 2.5"));
  EXPECT_EQ(pinned[1].card.description, QStringLiteral("Cod <b>x</b> Volume: 3.0"));
  // Pinning an item also sets chatHiddenProvider.
  EXPECT_TRUE(cells().value(chatHiddenProvider));
}

TEST_F(InventoryPageTest, TheMenuOffersWhatTheOptionsAllowAndAsksThemAtEveryBuild) {
  Inventory* page = show(inventory("AL", "Alderon", 0, 60, Json::array({item("salmon", 2, 1), item("cod", 1, 2)})));
  auto names = [&](const QString& code) {
    QStringList list;
    // Each entry is listed as name:imagePath, so the check covers both which actions appear and
    // whether their icons are the active or non-active ones.
    for (const RadialMenuItem& item : menuOf(code)->items()) list << item.name + ":" + item.imagePath;
    return list;
  };
  EXPECT_EQ(names("salmon"),
            (QStringList{"listing:assets/icons/listing-non-active.png", "bid:assets/icons/bidding-non-active.png"}));
  // An inactive action only closes the menu.
  runItem("salmon", "listing");
  EXPECT_EQ(routeCount(), 0);
  Json some = options(false);
  some["isAutoReleasable"] = true;
  some["isMeldable"] = true;
  some["isListable"] = true;
  setAnswer("M30", some.dump());
  const size_t asked = calls("M30").size();
  // selectItem rebuilds the menus, and each rebuild asks M30 again for every item, here two items,
  // so changed options show up without reloading the inventory.
  page->list()->selectItem("salmon");
  settle();
  EXPECT_EQ(calls("M30").size(), asked + 2) << "one options call per item at each build";
  // Meld appears once isMeldable is set. Auto-release stays absent although isAutoReleasable is
  // true, because isDroppable is still false. Bid stays non-active.
  EXPECT_EQ(names("salmon"),
            (QStringList{"meld:assets/icons/meld-active.png", "listing:assets/icons/listing-active.png",
                         "bid:assets/icons/bidding-non-active.png"}))
      << "auto-release needs droppable too";
  // These options carry no melds, so tapping meld opens nothing.
  runItem("salmon", "meld");
  EXPECT_EQ(routeCount(), 0) << "a meldable item without melds does nothing";
}

TEST_F(InventoryPageTest, DroppingAllUnpinsTheItemPlaysAndReloads) {
  Json all = options(true);
  setAnswer("M30", all.dump());
  // Two rounds on five units: dropping 4 keeps the item pinned, dropping all 5 unpins it. Call
  // counts add up across rounds, which is why the expected drop count is 1 and then 2.
  for (int dropped : {4, 5}) {
    show(inventory("AL", "Alderon", 0, 60, Json::array({item("salmon", 5, 1)})));
    click(QStringLiteral("inventoryItemInfo_salmon"));
    setAnswer("M29", envelope(""));
    const size_t loads = calls("M28").size();
    runItem("salmon", "drop");
    auto* field = find<QLineEdit>(QStringLiteral("dropDialogField"));
    ASSERT_NE(field, nullptr);
    // The drop field starts at "1"; selectAll() makes the typed number replace it.
    EXPECT_EQ(field->text(), QStringLiteral("1"));
    field->selectAll();
    QTest::keyClicks(field, QString::number(dropped));
    click(QStringLiteral("dropDialogConfirm"));
    ASSERT_TRUE(waitUntil([&] { return calls("M29").size() == static_cast<size_t>(dropped == 4 ? 1 : 2); }));
    settle();
    // The drop command gets the city, the item code and the typed count as text, and is followed
    // by exactly one inventory reload.
    EXPECT_EQ(lastCall("M29"), (Json{"AL", "salmon", std::to_string(dropped)}));
    EXPECT_EQ(calls("M28").size(), loads + 1);
    EXPECT_EQ(hooks().calls.filter("sound:").last(), QStringLiteral("sound:drop_asset.mp3"));
    EXPECT_EQ(cells().value(infoInvItemsProvider)->size(), dropped == 5 ? 0u : 1u);
    // The pin is removed by hand so the next round starts with an empty pinned list whatever the
    // round left.
    cells().read(infoInvItemsProvider).removeItemCode("salmon");
  }
}

// A reload that cannot be read after a command that went through shows no
// error: the command's outcome stands, and the inventory held stays.
TEST_F(InventoryPageTest, AnUnreadableReloadAfterADropOrRecycleShowsNoError) {
  setAnswer("M30", options(true).dump());
  setAnswer("M29", envelope(""));
  setAnswer("M40", "OK");
  const struct {
    const char* action;
    const char* confirm;
    const char* symbol;
    const char* sound;
  } cases[] = {{"drop", "dropDialogConfirm", "M29", "sound:drop_asset.mp3"},
               {"recycle", "recycleDialogConfirm", "M40", "sound:recycle.mp3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    Inventory* page = show(inventory("AL", "Alderon", 0, 60, Json::array({item("scrap", 3, 1, "SALVAGE")})));
    // The content held before the command; after the failed reload the cell must still hold this
    // same value.
    const Shared<InventoryContent> held = cells().value(inventoryDataProvider);
    ASSERT_NE(held, nullptr);
    // From here on the inventory read answers plain text that is not a record, so only the reload
    // after the command can fail.
    setAnswer("M28", "The store is being counted.");
    const size_t commands = calls(c.symbol).size();
    const size_t loads = calls("M28").size();
    runItem("scrap", c.action);
    click(QString::fromLatin1(c.confirm));
    // The wait is on the reload, the last step of either flow, before the sound, error and cell
    // checks.
    ASSERT_TRUE(waitUntil([&] { return calls("M28").size() == loads + 1; }));
    settle();
    EXPECT_EQ(calls(c.symbol).size(), commands + 1);
    // The sound is checked among all recorded hook calls, so a sound played before the reload also
    // counts.
    EXPECT_TRUE(hooks().calls.contains(QString::fromLatin1(c.sound)));
    EXPECT_FALSE(lastError().has_value()) << lastError().value_or(QString()).toStdString();
    EXPECT_EQ(cells().value(inventoryDataProvider), held);
    delete page;
  }
}

// The information bar makes only the cards in view (and a little around
// them), the others as they scroll into view; a pin or an unpin keeps the
// cards already made.
TEST_F(InventoryPageTest, TheInfoBarMakesOnlyTheCardsInView) {
  // The bar is sized 300 by 650 so only part of the pinned cards fit in view.
  auto* bar = new InventoryInfoBar(window());
  bar->setGeometry(0, 0, 300, 650);
  bar->show();
  const auto code = [](int i) { return QStringLiteral("item-%1").arg(i); };
  LazyInfoBar checked;
  checked.bar = bar;
  // The hooks the shared check drives: pin adds a card with code, label, image and description for
  // index i, unpin removes it, and cardName gives the object name under which the card for i is
  // looked up.
  checked.pin = [&](int i) {
    cells()
        .read(infoInvItemsProvider)
        .addItemCode(code(i), {code(i), "Label " + code(i), "fishes/salmon.png", "A fish."});
  };
  checked.unpin = [&](int i) { cells().read(infoInvItemsProvider).removeItemCode(code(i)); };
  checked.cardName = [&](int i) { return "inventoryInfoCard_" + code(i); };
  expectOnlyTheCardsInViewAreMade(checked);
}

TEST_F(InventoryPageTest, ARefusedRecycleShowsTheAnswerAndPlaysNothing) {
  setAnswer("M30", options(true).dump());
  show(inventory("AL", "Alderon", 0, 60, Json::array({item("scrap", 3, 1, "SALVAGE")})));
  // A recycle answer other than "OK" is shown as the error word for word.
  setAnswer("M40", "Label scrap cannot be recycled.");
  runItem("scrap", "recycle");
  click(QStringLiteral("recycleDialogConfirm"));
  ASSERT_TRUE(waitUntil([] { return lastError().has_value(); }));
  EXPECT_EQ(lastError(), QStringLiteral("Label scrap cannot be recycled."));
  // The recycle is sent with the dialog's untouched default count of 1.
  EXPECT_EQ(lastCall("M40"), (Json{"AL", "scrap", "1"}));
  EXPECT_TRUE(hooks().calls.filter("sound:").isEmpty());
}

TEST_F(InventoryPageTest, AListingSendsWhatWasTypedAndReportsAFailedConfirmation) {
  setAnswer("M30", options(true).dump());
  show(inventory("AL", "Alderon", 0, 60, Json::array({item("salmon", 7, 1)})));
  setAnswer("M48", envelope(""));
  setAnswer("M54", envelope("The network refused the listing."));
  runItem("salmon", "listing");
  EXPECT_EQ(find<QLabel>(QStringLiteral("listingFormAvailable"))->text(), QStringLiteral("Available quantity: 7"));
  // keyClicks goes through the field's input filter, so the letter is dropped and the price
  // arrives as "123".
  QTest::keyClicks(find(QStringLiteral("listingFormPrice")), QStringLiteral("12a3"));
  // setText bypasses typing, and the listing sends "9" even though only 7 are available.
  find<QLineEdit>(QStringLiteral("listingFormQuantity"))->setText(QStringLiteral("9"));
  click(QStringLiteral("listingFormConfirm"));
  // The M48 listing call answers an empty envelope, and the error then comes from the M54 answer;
  // the longer wait covers both calls.
  ASSERT_TRUE(waitUntil([] { return lastError().has_value(); }, std::chrono::seconds(10)));
  EXPECT_EQ(lastCall("M48"), (Json{"AL", "salmon", "9", "123"}));
  EXPECT_EQ(lastError(), QStringLiteral("The network refused the listing."));
  EXPECT_TRUE(hooks().calls.filter("sound:").isEmpty());
}

TEST_F(InventoryPageTest, AFailedSubmissionNeverConfirms) {
  setAnswer("M30", options(true).dump());
  show(inventory("AL", "Alderon", 0, 60, Json::array({item("salmon", 7, 1)})));
  setAnswer("M50", envelope("Price below the minimum."));
  runItem("salmon", "bid");
  click(QStringLiteral("offerFormConfirm"));
  ASSERT_TRUE(waitUntil([] { return lastError().has_value(); }));
  // A bid left as typed goes out with count "1" and an empty price.
  EXPECT_EQ(lastCall("M50"), (Json{"AL", "salmon", "1", ""}));
  // M50 answers an error, so M54, which the listing flow calls after M48, is never reached here.
  EXPECT_TRUE(calls("M54").empty());
}

TEST_F(InventoryPageTest, TheMeldFlowAsksNothingUntilAMeldIsPickedAndConfirmed) {
  Json meldable = options(false);
  meldable["isMeldable"] = true;
  meldable["melds"] = Json::array({{{"meldCode", "fish-platter"}, {"meldLabel", "Platter"}, {"isEnabled", true}},
                                   {{"meldCode", "sea-chest"}, {"meldLabel", "Chest"}, {"isEnabled", false}}});
  setAnswer("M30", meldable.dump());
  show(inventory("AL", "Alderon", 0, 60, Json::array({item("salmon", 1, 1)})));
  runItem("salmon", "meld");
  // Closing the options dialog asks M37 nothing.
  click(QStringLiteral("meldOptionsClose"));
  EXPECT_EQ(find(QStringLiteral("meldOptionsDialog")), nullptr);
  EXPECT_TRUE(calls("M37").empty());
  runItem("salmon", "meld");
  click(QStringLiteral("meldOption_sea-chest"));
  // A meld with isEnabled false ignores the click, so the options dialog stays open and nothing is
  // asked.
  EXPECT_NE(find(QStringLiteral("meldOptionsDialog")), nullptr) << "a disabled meld cannot be picked";
  setAnswer("M37", envelope("Missing ingredients: 2 Trout"));
  click(QStringLiteral("meldOption_fish-platter"));
  ASSERT_TRUE(waitUntil([] { return lastError().has_value(); }));
  EXPECT_EQ(lastError(), QStringLiteral("Missing ingredients: 2 Trout"));
  // An M37 answer with a message shows that message as the error and opens no meld dialog.
  EXPECT_EQ(find(QStringLiteral("meldDialog")), nullptr);
  // The second envelope argument carries the meld's label and description; "#XP#" in it is shown
  // as "XP: ".
  setAnswer("M37", envelope("", R"({"MeldAssetLabel":"Platter","MeldAssetDescription":"Gives #XP#40."})"));
  setAnswer("M38", envelope(""));
  // Salmon is pinned now so the end can check that the meld removes it from the pinned list.
  click(QStringLiteral("inventoryItemInfo_salmon"));
  runItem("salmon", "meld");
  click(QStringLiteral("meldOption_fish-platter"));
  ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("meldDialogConfirm")) != nullptr; }));
  EXPECT_EQ(find<QLabel>(QStringLiteral("meldDialogDescription"))->text(), QStringLiteral("Gives XP: 40."));
  const size_t loads = calls("M28").size();
  click(QStringLiteral("meldDialogConfirm"));
  ASSERT_TRUE(waitUntil([&] { return calls("M28").size() > loads; }));
  // Confirming sends the meld code and a count of "1", then reloads the inventory, plays the meld
  // sound and counts one achievement.
  EXPECT_EQ(lastCall("M38"), (Json{"fish-platter", "1"}));
  EXPECT_TRUE(hooks().calls.contains("sound:meld_done.mp3"));
  EXPECT_EQ(cells().value(eventCountProvider).achievementCounter, 1);
  EXPECT_TRUE(cells().value(infoInvItemsProvider)->empty()) << "the one unit went into the meld";
}

TEST_F(InventoryPageTest, TheAutoReleaseToggleAsksTheOptionsAgain) {
  Json releasable = options(false);
  releasable["isDroppable"] = true;
  releasable["isAutoReleasable"] = true;
  setAnswer("M30", releasable.dump());
  show(inventory("AL", "Alderon", 0, 60, Json::array({item("salmon", 1, 1)})));
  // The M30 answer changes before the toggle, so an active icon afterwards can only come from
  // options asked again after the M33 call.
  releasable["isAutoReleaseSet"] = true;
  setAnswer("M30", releasable.dump());
  runItem("salmon", "autoRelease");
  // The toggle sends only the item code.
  EXPECT_EQ(lastCall("M33"), Json{"salmon"});
  QString icon;
  for (const RadialMenuItem& entry : menuOf("salmon")->items())
    if (entry.name == "autoRelease") icon = entry.imagePath;
  EXPECT_EQ(icon, QStringLiteral("assets/icons/auto-release-active.png"));
}

// An item's menu stays inside the window wherever its card stands, also a
// card partly scrolled out of view at the list's top or bottom: the menu
// then moves, with the card's copy, just inside the window.
TEST_F(InventoryPageTest, AnItemsMenuStaysInsideTheWindowWhereverTheListIsScrolled) {
  setAnswer("M30", options(true).dump());
  Json items = Json::array();
  for (int i = 0; i < 90; ++i) items.push_back(item("salmon-" + std::to_string(i), 2, 1));
  // Both window sizes are tried, and the page is built again for each so its list takes the new
  // size.
  for (const QSize size : {QSize(1100, 650), QSize(1920, 1080)}) {
    window()->resize(size);
    Inventory* page = show(inventory("AL", "Alderon", 10, 120, items));
    QScrollBar* bar = page->list()->list()->verticalScrollBar();
    const QWidget* viewport = page->list()->list()->viewport();
    // The viewport's rectangle in window coordinates; cards outside it are skipped and cards
    // crossing its edge are counted as partly shown.
    const QRect seen(viewport->mapTo(window(), QPoint(0, 0)), viewport->size());
    ASSERT_GT(bar->maximum(), 0);
    int partly = 0;
    // Three scroll positions: top, a point past the middle, and bottom, so cards cut by the
    // viewport's top and bottom edges are both reached.
    for (const int at : {0, bar->maximum() / 2 + 37, bar->maximum()}) {
      bar->setValue(at);
      settle();
      for (RadialMenu* card : page->findChildren<RadialMenu*>()) {
        const QRect box(card->mapTo(window(), QPoint(0, 0)), card->size());
        if (!card->isVisible() || !box.intersects(seen)) continue;
        if (!seen.contains(box)) ++partly;
        card->openMenu();
        RadialMenuDetail* menu = card->openDetail();
        ASSERT_NE(menu, nullptr);
        // The detail is forced to its fully open state so the item centres are at their final
        // places.
        menu->setProgress(1.0);
        const double half = RadialGeometry::itemBox / 2;
        for (int i = 0; i < menu->count(); ++i) {
          // Each item is checked as a square of itemBox side around its centre, mapped into window
          // coordinates.
          const QRectF out(menu->mapTo(window(), menu->itemCentre(i)) - QPointF(half, half),
                           QSizeF(2 * half, 2 * half));
          EXPECT_TRUE(QRectF(window()->rect()).contains(out))
              << size.width() << " wide, scrolled to " << at << ": the card at " << box.y() << ", item " << i;
        }
        // The detail opens as a route, and it is closed and settled before the next card so only
        // one menu is open at a time.
        navigatorKey().currentNavigator()->top()->close();
        settle();
      }
    }
    // Without any partly shown card the edge case this test is for would not have been tried.
    EXPECT_GT(partly, 0) << "cards partly out of view were tried";
    delete page;
  }
}

}  // namespace

TEST(QuantityRule, FollowsTheFieldRules) {
  // count is what the field's text stands for and clearField says whether the field is emptied.
  // Empty text means 0 and keeps the field. Above the maximum, including a value too big for
  // qint64, gives 0 and clears the field. "0" and "000" give no count at all. Leading zeros read
  // as the number ("007" is 7), and the maximum itself is allowed.
  const struct {
    const char* text;
    qint64 max;
    std::optional<qint64> count;
    bool cleared;
  } cases[] = {{"", 5, 0, false},
               {"7", 5, 0, true},
               {"0", 3, std::nullopt, false},
               {"000", 3, std::nullopt, false},
               {"30", 50, 30, false},
               {"007", 9, 7, false},
               {"99999999999999999999", 5, 0, true},
               {"5", 5, 5, false}};
  for (const auto& c : cases) {
    const QuantityRule::Outcome outcome = QuantityRule::onText(QString(c.text), c.max);
    EXPECT_EQ(outcome.count, c.count) << c.text;
    EXPECT_EQ(outcome.clearField, c.cleared) << c.text;
  }
}
