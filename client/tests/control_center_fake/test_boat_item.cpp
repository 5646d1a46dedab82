// The boat card: its face, its menu items and what each item does.
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QThread>

#include "boats_fixture.h"
#include "models/codes.h"
#include "models/providers/chat_provider.h"
#include "models/providers/event_count_provider.h"
#include "models/providers/page_location_cells.h"
#include "widgets/bloc_navigation_bloc/navigation_bloc.h"
#include "widgets/common_widgets/radial_menu/radial_menu_detail.h"
#include "widgets/game/control_center/boat_info_widget.h"
#include "widgets/game/control_center/boat_item.h"
#include "widgets/game/control_center/vehicle_control.h"
#include "widgets/game/sea_map/sea_map.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/inventory/inventory_list.h"

namespace {

using Action = BoatItemActions::BoatAction;

// Adds helpers to BoatsTest that put one card inside a pushed route and then find or click things
// in whatever route is on top.
class BoatItemTest : public BoatsTest {
 protected:
  // A card of `boat` in a control-center route, with `opts` as its options.
  BoatItem* cardInControlCenter(const Json& boat, const Json& opts) {
    // The M61 answer is the one readOptions parses (see OptionsThatCannotBeReadAllowNothing). It
    // is set before the card is built and settled, so any options the card reads then already
    // carry `opts`.
    setAnswer("M61", opts.dump());
    auto* card = new BoatItem(boatOf(boat));
    // 240 by 148 is the grid's card shape: the screen test expects a height of about width*31/50,
    // and 240*31/50 = 148.8.
    card->resize(240, 148);
    // The card becomes the only route, so routeCount() is 1 while just the control center is open.
    // The tests compare later counts against that.
    m_controlCenter = navigator()->push(card);
    // Lets queued work run before the test looks at the card.
    settle();
    return card;
  }
  // Searches the card's current menu in order for the first entry with `action`. When none
  // matches, ADD_FAILURE records a failure without stopping the test, and a default-built entry is
  // returned.
  static BoatItemActions::BoatMenuEntry entryOf(BoatItem* card, Action action) {
    for (const auto& entry : card->getMenuItems()) {
      if (entry.action == action) return entry;
    }
    ADD_FAILURE() << "no such item";
    return {};
  }
  // ASSERT_ macros inside a void helper return only from the helper, so the calling test keeps
  // running after a failed lookup here.
  void clickInTop(const char* name) {
    ASSERT_NE(top(), nullptr);
    // The lookup is by objectName, anywhere under the top route's widget tree.
    auto* button = top()->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
  }
  ModalRoute* m_controlCenter = nullptr;
};

TEST_F(BoatItemTest, TheFaceTellsWhereTheBoatIsWithAnchoragesByName) {
  // With both fish and resource set, the cargo picture is the mixed one. Resource alone gives
  // fe.png, as the underWay boat below shows.
  Json atX = anchored("V1", "X");
  atX["hasFish"] = true;
  atX["hasResource"] = true;
  // Under way from AL to Y at 40 percent.
  Json underWay = BoatsTest::underWay("V2", "AL", "Y", 40);
  underWay["hasResource"] = true;
  Json plain = anchored("V3", "CU");
  // An anchorage that has a name, such as X, shows the name rather than the code.
  const BoatFace x = boatFace(boatOf(atX), false);
  EXPECT_EQ(x.location, QStringLiteral("BeachBar"));
  EXPECT_TRUE(x.anchored);
  EXPECT_TRUE(x.destination.isEmpty());
  EXPECT_EQ(x.cargo.path, QStringLiteral("assets/constructs/mixed-cargo.png"));
  EXPECT_EQ(x.cargo.height, 22);
  EXPECT_EQ(x.health, QStringLiteral("80/100"));
  EXPECT_EQ(x.level, QStringLiteral("Lvl: 2"));
  EXPECT_EQ(x.boatImage, QStringLiteral("assets/constructs/13-fishing-boat.png"));

  // With true as the second argument the picture is the pirate boat; with false it is the fishing
  // boat. While under way, the location is the origin's code and the destination is shown by name.
  const BoatFace away = boatFace(boatOf(underWay), true);
  EXPECT_FALSE(away.anchored);
  EXPECT_EQ(away.location, QStringLiteral("AL"));
  EXPECT_EQ(away.destination, QStringLiteral("Lighthouse"));
  EXPECT_EQ(away.progress, QStringLiteral("40%"));
  EXPECT_EQ(away.cargo.path, QStringLiteral("assets/constructs/fe.png"));
  EXPECT_EQ(away.boatImage, QStringLiteral("assets/constructs/13-pirate-boat.png"));

  // CU is shown by its code. A boat with neither cargo flag has an empty cargo path.
  const BoatFace city = boatFace(boatOf(plain), false);
  EXPECT_EQ(city.location, QStringLiteral("CU"));
  EXPECT_TRUE(city.cargo.path.isEmpty());
}

TEST_F(BoatItemTest, TheHealthBarIsClampedAndTheMarksAreReplacedOnce) {
  const struct {
    OptInt health, most;
    double fill;
  } cases[] = {{120, 100, 1.0}, {50, 100, 0.5}, {0, 100, 0.0}, {0, 0, 0.0}, {5, 0, 1.0}, {-5, 100, 0.0}, {{}, {}, 0.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(BoatItemActions::healthFraction(c.health, c.most), c.fill);
  // Only the first occurrence of the mark is replaced. A text without the mark comes back
  // unchanged.
  EXPECT_EQ(BoatItemActions::replaceFirst(QStringLiteral("#dmg and #dmg"), QStringLiteral("#dmg"), QStringLiteral("7")),
            QStringLiteral("7 and #dmg"));
  EXPECT_EQ(BoatItemActions::replaceFirst(QStringLiteral("none"), QStringLiteral("#price"), QStringLiteral("7")),
            QStringLiteral("none"));
}

TEST_F(BoatItemTest, TheMenuFollowsTheOptionsAndTheAnchorage) {
  const Json routes = Json::array({{{"destinationPoint", "FE"}, {"destinationName", "Fengxiang"}},
                                   {{"destinationPoint", "Q"}, {"destinationName", "Nowhere"}}});
  const auto itemsOf = [&](const Json& boat, const Json& opts) {
    // Builds the menu straight from JSON, without a card or any call.
    return BoatItemActions::getMenuItems(boatOf(boat), *vehicleOptionsFromJson(QString::fromStdString(opts.dump())));
  };
  // This menu has five fixed items followed by one embark item per route. Flags that are on give
  // plain icons; flags that are off give the -disabled or -non-active icon.
  auto items = itemsOf(anchored("V1", "CU"), options(true, false, true, false, true, routes));
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(items[0].icon, QStringLiteral("assets/icons/CanEquip.png"));
  EXPECT_EQ(items[1].icon, QStringLiteral("assets/icons/CanInventory-disabled.png"));
  EXPECT_EQ(items[1].caption, QStringLiteral("Open\ninventory"));
  EXPECT_EQ(items[2].icon, QStringLiteral("assets/icons/CanRepair-non-active.png"));
  EXPECT_EQ(items[3].icon, QStringLiteral("assets/icons/CanPayForRepair.png"));
  EXPECT_EQ(items[4].icon, QStringLiteral("assets/icons/transfer-inventory.png"));
  // A route's destination name goes into both the icon path and the caption.
  EXPECT_EQ(items[5].icon, QStringLiteral("assets/icons/CanEmbarkFengxiang.png"));
  EXPECT_EQ(items[5].caption, QStringLiteral("Embark Fengxiang"));
  EXPECT_TRUE(items[6].icon.isEmpty()) << "an unknown destination has no picture";

  // At X the transfer item is present but not allowed.
  items = itemsOf(anchored("V1", "X"), options(false, true, false, true, false, routes));
  ASSERT_EQ(items.size(), 5u) << "no embark items while embarking is not allowed";
  EXPECT_FALSE(items[4].allowed);
  EXPECT_EQ(items[4].icon, QStringLiteral("assets/icons/transfer-inventory-disabled.png"));
}

TEST_F(BoatItemTest, OptionsThatCannotBeReadAllowNothing) {
  // None of these three answers parses as an options record.
  for (const std::string& answer : {std::string("Unknown vehicle."), std::string("[]"), std::string("\xff")}) {
    setAnswer("M61", answer);
    const auto options = BoatItemActions::readOptions(QStringLiteral("V1"));
    // readOptions still returns an options object, with nothing allowed and no embark routes.
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->canEquip.value_or(false));
    EXPECT_FALSE(options->embarkableRoutes);
  }
}

TEST_F(BoatItemTest, RepairAsksThenReportsAndRefreshesWhicheverWayTheQuestionCloses) {
  // The same world is served by M58, so the reread after the question closes gives the same boat
  // back.
  holdWorld(worldWith(Json::array({anchored("V1", "AL")})));
  setAnswer("M58", worldWith(Json::array({anchored("V1", "AL")})).dump());
  BoatItem* card = cardInControlCenter(anchored("V1", "AL"), options(false, false, false, true, false));
  const auto repair = entryOf(card, Action::Repair);

  // "no": nothing is called, but the world and the options are read again.
  const size_t worldReads = calls("M58").size();
  const size_t optionReads = calls("M61").size();
  card->runMenuItem(repair);
  // The question is pushed as a second route on top of the control center.
  ASSERT_EQ(routeCount(), 2);
  clickInTop("confirmDialogNo");
  // The refresh runs after the dialog closes, not inside the click. Once the options reread is
  // seen, the world read is checked as already done.
  ASSERT_TRUE(waitUntil([&] { return calls("M61").size() == optionReads + 1; }));
  EXPECT_EQ(calls("M58").size(), worldReads + 1);
  EXPECT_TRUE(calls("M73").empty());
  // Even the "no" path marks the local state as dirty.
  EXPECT_TRUE(cells().value(localIsDirtyProvider));

  // A refusal is the library's text.
  setAnswer("M73", "The boat is at sea.");
  card->runMenuItem(repair);
  clickInTop("confirmDialogYes");
  ASSERT_TRUE(waitUntil([&] { return lastError().has_value(); }));
  EXPECT_EQ(lastError(), QStringLiteral("The boat is at sea."));
  // The repair call gets just the boat's code.
  EXPECT_EQ(lastCall("M73"), Json{"V1"});
  EXPECT_EQ(routeCount(), 1) << "only the question closed";

  // "OK" shows the event dialog.
  setAnswer("M73", "OK");
  card->runMenuItem(repair);
  clickInTop("confirmDialogYes");
  // Back to two routes: the question closed and the event dialog was pushed on top of the control
  // center.
  ASSERT_TRUE(waitUntil([&] { return routeCount() == 2; }));
  EXPECT_EQ(top()->content()->objectName(), QStringLiteral("eventDialog"));
}

TEST_F(BoatItemTest, PaidRepairNeedsAPriceRecordAndNamesDamageAndPriceOnce) {
  BoatItem* card = cardInControlCenter(anchored("V1", "X"), options(false, false, false, false, true));
  const auto pay = entryOf(card, Action::PayRepair);
  // Answers that are not a JSON record: each one stops the action before any question is asked.
  for (const char* price : {"", "x", "{not json"}) {
    setAnswer("M74", price);
    const size_t optionReads = calls("M61").size();
    card->runMenuItem(pay);
    settle();
    EXPECT_EQ(routeCount(), 1) << "no question for " << price;
    // The raw answer text itself is reported as the error.
    EXPECT_EQ(lastError(), QString::fromLatin1(price));
    EXPECT_EQ(calls("M61").size(), optionReads) << "and no refresh";
  }
  // Worked example: 70 of 100 health gives damage 100 - 70 = 30, and the price is the total,
  // 30000.
  setAnswer("M74", R"({"currentHealth": 70, "maxHealth": 100, "total": 30000})");
  setAnswer("M75", "OK");
  card->runMenuItem(pay);
  ASSERT_EQ(routeCount(), 2);
  auto* question = top()->findChild<QLabel*>(QStringLiteral("confirmDialogQuestion"));
  ASSERT_NE(question, nullptr);
  // The expected question is built the same way, with each mark replaced once.
  QString expected = appString(QStringLiteral("boat_repair_pay_text"));
  expected = BoatItemActions::replaceFirst(expected, QStringLiteral("#dmg"), QStringLiteral("30"));
  expected = BoatItemActions::replaceFirst(expected, QStringLiteral("#price"), QStringLiteral("30000"));
  EXPECT_EQ(question->text(), expected);
  clickInTop("confirmDialogYes");
  ASSERT_TRUE(waitUntil([&] { return !calls("M75").empty(); }));
  EXPECT_EQ(lastCall("M75"), Json{"V1"});
}

// With every flag off, running each menu entry pushes nothing, calls nothing and leaves navigation
// at the value it already had.
TEST_F(BoatItemTest, AnActionWhoseFlagIsOffDoesNothing) {
  BoatItem* card = cardInControlCenter(anchored("V1", "X"), options(false, false, false, false, false));
  // Every entry is run, including the embark and transfer items.
  for (const auto& entry : card->getMenuItems()) card->runMenuItem(entry);
  settle();
  EXPECT_EQ(routeCount(), 1);
  EXPECT_TRUE(calls("M74").empty());
  EXPECT_EQ(cells().value(navigationProvider), NavigationEvents::HomePageClickedEvent);
}

TEST_F(BoatItemTest, OpenInventoryClosesTheControlCenterAndShowsTheBoatsInventory) {
  // M28 answers with an empty record for the boat's inventory view.
  BoatItem* card = cardInControlCenter(anchored("V1", "AL"), options(false, true, false, false, false));
  setAnswer("M28", "{}");
  card->runMenuItem(entryOf(card, Action::Inventory));
  settle();
  // All routes close, including the control center.
  EXPECT_EQ(routeCount(), 0);
  EXPECT_EQ(lastCall("M28"), Json{"V1"});
  // The boat's code is written as the city, and the navigation cells are switched to the inventory
  // page with chat hidden.
  EXPECT_EQ(cells().value(cityProvider), std::optional<QString>(QStringLiteral("V1")));
  EXPECT_EQ(cells().value(activeMenuProvider), ActiveMenu::inventory);
  EXPECT_TRUE(cells().value(chatHiddenProvider));
  EXPECT_EQ(cells().value(navigationProvider), NavigationEvents::InventoryPageClickEvent);
}

// Whether the control center closes depends on how many boats the held world puts at AL, the
// selected group. One boat closes it; three do not.
TEST_F(BoatItemTest, EmbarkRunsOnAWorkerAndClosesTheControlCenterWhenTheGroupIsLeftEmpty) {
  const Json routes = Json::array({{{"destinationPoint", "X"}, {"destinationName", "BeachBar"}}});
  const struct {
    int boatsLeftAtAl;
    bool closes;
  } cases[] = {{1, true}, {3, false}};
  for (const auto& c : cases) {
    Json fleet = Json::array();
    // The fleet is W0..Wn at AL. The card's own boat V1 is not in it.
    for (int i = 0; i < c.boatsLeftAtAl; ++i) fleet.push_back(anchored("W" + std::to_string(i), "AL"));
    holdWorld(worldWith(fleet));
    // The selected group decides whether the screen closes after embarking, so it is set before
    // the card is built.
    cells().write(selectedBoatGroupProvider, std::optional<QString>(QStringLiteral("AL")));
    setAnswer("M78", "OK");
    BoatItem* card = cardInControlCenter(anchored("V1", "AL"), options(false, false, true, false, false, routes));
    const auto embark = entryOf(card, Action::Embark);
    card->runMenuItem(embark);
    auto* question = top()->findChild<QLabel*>(QStringLiteral("confirmDialogQuestion"));
    ASSERT_NE(question, nullptr);
    // $location in the question becomes the route's destination name.
    EXPECT_EQ(question->text(), BoatItemActions::replaceFirst(appString(QStringLiteral("boat_embark_text")),
                                                              QStringLiteral("$location"), QStringLiteral("BeachBar")));
    const size_t before = calls("M78").size();
    clickInTop("confirmDialogYes");
    ASSERT_TRUE(waitUntil([&] { return calls("M78").size() == before + 1; }));
    // The embark call gets the boat's code and the route's destination point.
    EXPECT_EQ(lastCall("M78"), (Json{"V1", "X"}));
    // The worker's answer reaches the screen on a later turn of the loop.
    if (c.closes) {
      // The answer comes back from a worker thread, so the route change is waited for rather than
      // checked at once.
      EXPECT_TRUE(waitUntil([&] { return routeCount() == 0; })) << c.boatsLeftAtAl;
    }
    settle();
    EXPECT_EQ(routeCount(), c.closes ? 0 : 1) << c.boatsLeftAtAl;
    while (top()) top()->close();
    settle();
  }
  // A refusal is shown as the error text, and the control center stays open.
  setAnswer("M78", "The boat is being repaired.");
  BoatItem* card = cardInControlCenter(anchored("V1", "AL"), options(false, false, true, false, false, routes));
  card->runMenuItem(entryOf(card, Action::Embark));
  clickInTop("confirmDialogYes");
  ASSERT_TRUE(waitUntil([&] { return lastError().has_value(); }));
  EXPECT_EQ(lastError(), QStringLiteral("The boat is being repaired."));
  EXPECT_EQ(routeCount(), 1);
}

TEST_F(BoatItemTest, TransferOpensOnlyInACityAndRefreshesAfterwards) {
  // At X, the transfer action opens no dialog.
  BoatItem* atX = cardInControlCenter(anchored("V1", "X"), options(false, false, false, false, false));
  atX->runMenuItem(entryOf(atX, Action::Transfer));
  settle();
  EXPECT_EQ(window()->findChild<QWidget*>(QStringLiteral("inventoryTransferDialog")), nullptr);
  // Closes the first control center before a second card is pushed.
  top()->close();
  BoatItem* atFe = cardInControlCenter(anchored("V2", "FE"), options(false, false, false, false, false));
  atFe->runMenuItem(entryOf(atFe, Action::Transfer));
  ASSERT_TRUE(waitUntil([&] { return window()->findChild<QWidget*>(QStringLiteral("transferClose")) != nullptr; }));
  const size_t optionReads = calls("M61").size();
  // Closing the transfer dialog rereads options for the boat it was opened for.
  QTest::mouseClick(window()->findChild<QWidget*>(QStringLiteral("transferClose")), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return calls("M61").size() == optionReads + 1; }));
  EXPECT_EQ(lastCall("M61"), Json{"V2"});
}

TEST_F(BoatItemTest, ATapOpensTheMenuAndAnItemRunsItsAction) {
  BoatItem* card = cardInControlCenter(anchored("V1", "AL"), options(true, false, false, false, false));
  // A plain tap on the card's centre opens the radial menu.
  QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
  auto* menu = window()->findChild<RadialMenuDetail*>(QStringLiteral("boatMenu"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(top()->findChild<RadialMenuDetail*>(QStringLiteral("boatMenu")), menu) << "the menu is a route of its own";
  // Five fixed items and no embark items, since no routes were given.
  ASSERT_EQ(menu->count(), 5);
  // the boat's name and health in the centre, the hovered item's caption in their place
  auto* info = menu->disc()->findChild<BoatInfoWidget*>(QStringLiteral("boatInfo"));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->text(), QStringLiteral("Boat V1"));
  EXPECT_TRUE(info->showsHealth());
  // Puts the menu at full progress before item positions are used for hovering and clicking.
  menu->setProgress(1.0);
  const int equip = menu->indexOf(QStringLiteral("boatMenuEquip"));
  ASSERT_GE(equip, 0);
  // A mouse move with no button held counts as a hover over the equip item.
  QMouseEvent move(QEvent::MouseMove, menu->itemCentre(equip), menu->mapToGlobal(menu->itemCentre(equip)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(menu, &move);
  settle();
  // Looked up again after the hover, so the check reads whatever the disc holds now.
  info = menu->disc()->findChild<BoatInfoWidget*>(QStringLiteral("boatInfo"));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->text(), QStringLiteral("Equipment"));
  EXPECT_FALSE(info->showsHealth());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemCentre(equip).toPoint());
  ASSERT_TRUE(waitUntil([&] { return window()->findChild<QWidget*>(QStringLiteral("boatEquipDialog")) != nullptr; }));
  // Running the item also closes the menu.
  EXPECT_TRUE(waitUntil([&] { return !window()->findChild<RadialMenuDetail*>(QStringLiteral("boatMenu")); }));
}

// A long press puts the boat's name and health bar into the menu's disc and
// opens nothing; the card still opens its menu on a tap afterwards.
TEST_F(BoatItemTest, ALongPressShowsTheBoatInTheDiscAndOpensNoMenu) {
  // The third argument of anchored is the boat's name, which the disc shows.
  BoatItem* card = cardInControlCenter(anchored("V1", "AL", "Kittiwake"), options(true, false, false, false, false));
  // The cell is cleared first so the wait below only passes on the long press's own write.
  cells().write(vehicleInfoWidgetProvider, InfoWidget());
  const int routes = routeCount();
  QTest::mousePress(card, Qt::LeftButton, {}, QPoint(20, 20));
  // The press is held until the cell is filled, which makes it a long press.
  ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(cells().value(vehicleInfoWidgetProvider)); }));
  QTest::mouseRelease(card, Qt::LeftButton, {}, QPoint(20, 20));
  settle();
  EXPECT_EQ(routeCount(), routes) << "no menu opens";
  EXPECT_EQ(window()->findChild<RadialMenuDetail*>(QStringLiteral("boatMenu")), nullptr);
  // Parent for the built widget; it owns the widget and deletes it at the end of the test.
  QWidget holder;
  // The cell holds a function that builds the widget under the given parent.
  QWidget* made = cells().value(vehicleInfoWidgetProvider)(&holder);
  auto* info = qobject_cast<BoatInfoWidget*>(made);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->text(), QStringLiteral("Kittiwake"));
  EXPECT_TRUE(info->showsHealth());

  // After the long press, a normal tap still opens the menu.
  QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_NE(window()->findChild<RadialMenuDetail*>(QStringLiteral("boatMenu")), nullptr);
}

// A boat that left after the world was read (its card still says anchored)
// gets a menu for the boat at sea: the library's record is read at the tap,
// and with it the options; the transfer item is the inactive one and does
// nothing. The same when the grid hands the card the departed boat.
TEST_F(BoatItemTest, TheMenuIsMadeForTheBoatAsItIsNowNotAsItWasRead) {
  const Json routes = Json::array({{{"destinationPoint", "CU"}, {"destinationName", "Cudworth"}}});
  // The card is built anchored with transfer allowed, so any change seen later comes from the tap.
  BoatItem* card = cardInControlCenter(anchored("V1", "AL"), options(true, true, true, false, false, routes));
  EXPECT_TRUE(entryOf(card, Action::Transfer).allowed);
  // M87 answers with the boat's current record, now under way from AL to CU. The options answer is
  // switched to all-off.
  setAnswer("M87", underWay("V1", "AL", "CU", 0).dump());
  setAnswer("M61", options(false, false, false, false, false).dump());
  const size_t optionReads = calls("M61").size();
  QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(20, 20));
  auto* menu = window()->findChild<RadialMenuDetail*>(QStringLiteral("boatMenu"));
  ASSERT_NE(menu, nullptr);
  // The tap reads the record and then the options once for the boat as it is now.
  EXPECT_EQ(calls("M61").size(), optionReads + 1) << "the options of the boat at sea";
  ASSERT_EQ(menu->count(), 5) << "no embark items at sea";
  const int transfer = menu->indexOf(QStringLiteral("boatMenuTransfer"));
  ASSERT_GE(transfer, 0);
  EXPECT_EQ(menu->item(transfer).imagePath, QStringLiteral("assets/icons/transfer-inventory-disabled.png"));
  // The card's face is also updated from the record read at the tap.
  EXPECT_EQ(card->face().destination, QStringLiteral("CU"));
  menu->setProgress(1.0);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemCentre(transfer).toPoint());
  settle();
  EXPECT_EQ(window()->findChild<QWidget*>(QStringLiteral("inventoryTransferDialog")), nullptr);
  EXPECT_EQ(routeCount(), 1) << "only the control center";

  // the grid's newer record does the same; an unchanged place reads nothing
  setAnswer("M61", options(true, true, true, false, false, routes).dump());
  // Under way again, as at the last read, so no options are read.
  card->setBoat(boatOf(underWay("V1", "AL", "CU", 30)));
  EXPECT_EQ(calls("M61").size(), optionReads + 1);
  // Anchored at CU is a new place, so options are read once more.
  card->setBoat(boatOf(anchored("V1", "CU")));
  EXPECT_EQ(calls("M61").size(), optionReads + 2);
  EXPECT_TRUE(entryOf(card, Action::Transfer).allowed);
}

}  // namespace

