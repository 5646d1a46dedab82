// The menus of the sea map's towns, facilities and boats, on the real
// stand-in in its "sea-branches" world: a tap on an object opens the map's
// radial menu with the items its options allow, each item reaches its
// library call and shows its answer, and a refusal shows the error dialog
// and leaves the map as it was.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

#include <nlohmann/json.hpp>

#include "api/backend.h"
#include "helper/dialog_hooks.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/util/camera.h"
#include "mapforge/widgets/game_view.h"
#include "mapforge/widgets/mapforge_tiled_widget.h"
#include "models/providers/chat_provider.h"
#include "models/providers/global_state.h"
#include "models/providers/map_state_cells.h"
#include "models/providers/page_location_cells.h"
#include "spritecore/manual_ticker.h"
#include "support/manual_frames.h"
#include "support/shell_window.h"
#include "support/stand_in_fixture.h"
#include "support/wait_until.h"
#include "widgets/bloc_navigation_bloc/navigation_bloc.h"
#include "widgets/common_widgets/error_dialog.h"
#include "widgets/common_widgets/radial_menu/radial_menu_detail.h"
#include "widgets/game/control_center/boat_info_widget.h"
#include "widgets/game/sea_map/decoration/sea_objects.h"
#include "widgets/game/sea_map/sea_map.h"
#include "widgets/kit/modal_route.h"

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

class SeaMapMenus : public WithShellWindow<StandInTest> {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    globalStateContainer().clear();
    resetDialogHooks();
    const QString answer = Backend::backendFacade().Game.aInitialize("correct horse", "captain");
    ASSERT_EQ(json::parse(answer.toStdString()).value("errorDescription", "?"), "") << answer.toStdString();
    control({{"cmd", "clock"}, {"mode", "manual"}});
    const json loaded = control({{"cmd", "scenario"}, {"name", "sea-branches"}});
    ASSERT_TRUE(loaded.value("ok", false)) << loaded.dump();
    openWindow();
    new ErrorDialog(m_window.get());
    m_map = new SeaMap(m_window.get(), spritecore::ManualTicker::factory(&m_ticker));
    m_map->setGeometry(m_window->rect());
    m_map->show();
    ASSERT_TRUE(waitUntil([&] { return !m_map->mapWidget()->loading(); }));
    ASSERT_TRUE(m_ticker);
    frames(300ms);
    control({{"cmd", "calls"}, {"clear", true}});
  }
  void TearDown() override {
    closeWindow();
    QCoreApplication::processEvents();
    resetDialogHooks();
    globalStateContainer().clear();
    control({{"cmd", "calls"}, {"clear", true}});
    StandInTest::TearDown();
  }

  void frames(std::chrono::milliseconds span) { runFrames(*m_ticker, span); }

  // The object drawn with the decoration id `id`.
  std::shared_ptr<SeaMapObject> object(const QString& id) const {
    for (const auto& decoration : m_map->controller().allDecorations()) {
      if (decoration->decorationId != id || decoration->shouldRemove()) continue;
      if (auto found = std::dynamic_pointer_cast<SeaMapObject>(decoration)) return found;
    }
    return nullptr;
  }
  // Taps the object through the game view, lets the camera glide to it and
  // gives the open menu, its items fully out.
  RadialMenuDetail* openMenuOf(const QString& id) {
    // an object a command took off the map comes back with the next world drawing
    std::shared_ptr<SeaMapObject> tapped;
    waitUntil([&] {
      frames(50ms);
      return (tapped = object(id)) != nullptr;
    });
    if (!tapped) {
      ADD_FAILURE() << "no object " << id.toStdString();
      return nullptr;
    }
    const mapforge::Camera& camera = m_map->controller().gameRef->camera();
    const QSizeF size = *m_map->controller().gameRef->size();
    const QPointF centre = tapped->rect->center();
    const QPointF onScreen((centre.x() - camera.position.x()) * camera.zoom + size.width() / 2,
                           (centre.y() - camera.position.y()) * camera.zoom + size.height() / 2);
    if (QRectF(QPointF(0, 0), size).contains(onScreen)) {
      QTest::mouseClick(m_map->mapWidget()->gameView(), Qt::LeftButton, {}, onScreen.toPoint());
    } else {
      tapped->onTap();
    }
    frames(1000ms);
    RadialMenuDetail* menu = nullptr;
    waitUntil([&] { return (menu = openMenu()) != nullptr; });
    if (menu) menu->setProgress(1.0);
    return menu;
  }
  RadialMenuDetail* openMenu() const {
    return top() ? top()->findChild<RadialMenuDetail*>(QStringLiteral("radialMenu")) : nullptr;
  }
  static QStringList names(const RadialMenuDetail& menu) {
    QStringList out;
    for (int i = 0; i < menu.count(); ++i) out << menu.item(i).name;
    return out;
  }
  static QString icon(const RadialMenuDetail& menu, const QString& name) {
    const int index = menu.indexOf(name);
    return index < 0 ? QStringLiteral("<none>") : menu.item(index).imagePath.section('/', -1);
  }
  void tapItem(RadialMenuDetail* menu, const QString& name) {
    ASSERT_NE(menu, nullptr);
    const int index = menu->indexOf(name);
    ASSERT_GE(index, 0) << name.toStdString();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemCentre(index).toPoint());
  }
  void clickInTop(const QString& name) {
    QWidget* widget = nullptr;
    ASSERT_TRUE(waitUntil([&] { return top() && (widget = top()->findChild<QWidget*>(name)) != nullptr; }))
        << name.toStdString();
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }
  // The menu has ended: no map menu counts as open and `id` takes taps again.
  bool menuEnded(const QString& id) const {
    const auto shown = object(id);
    return !globalStateContainer().value(radialMenuOpenProvider) && !openMenu() && (!shown || shown->acceptsTap) &&
           m_map->controller().gameRef->camera().recentreOnClick;
  }
  // Whether `object` is still on the map as far as the commands go: only a
  // world drawing (which renames what it clears "for-delete") took it off.
  static bool keptByTheCommand(const std::shared_ptr<SeaMapObject>& object) {
    return !object->shouldRemove() || object->decorationId == QStringLiteral("for-delete");
  }
  // The text of the label `name` in the top route.
  QString textInTop(const QString& name) const {
    auto* label = top() ? top()->findChild<QLabel*>(name) : nullptr;
    return label ? label->text() : QStringLiteral("<none>");
  }

  SeaMap* m_map = nullptr;
  spritecore::ManualTicker* m_ticker = nullptr;
};

}  // namespace

// Each kind of object lists its items in menu order with the picture its
// options give: active or not, and the factory's auto work in its three states.
TEST_F(SeaMapMenus, EachObjectsMenuShowsTheItemsItsOptionsAllow) {
  const QString harbour = QStringLiteral("CU_anchor");  // "Kittiwake", under a free repair
  const struct {
    const char* id;
    QStringList icons;
  } cases[] = {
      {"AL_home",
       {"CanAddMine-non-active.png", "CanAddFactory-non-active.png", "CanAddResearchCentre-non-active.png",
        "market-non-active.png", "inventory-non-active.png"}},
      {"CU_dock",
       {"CanAddMine-non-active.png", "CanAddFactory-non-active.png", "CanAddResearchCentre.png",
        "market-non-active.png", "inventory-non-active.png"}},
      {"AL_factory",
       {"CanDismantle-non-active.png", "CanUpgrade.png", "CanAssignNewWork-non-active.png", "CanCancelWork.png",
        "IsAutoWorkSet.png"}},
      {"CU_factory",
       {"CanDismantle.png", "CanUpgrade.png", "CanAssignNewWork.png", "CanCancelWork-non-active.png",
        "CanSetAutoWork.png"}},
      {"AL_mine", {"CanDismantle.png", "CanUpgrade.png"}},
      {"AL_research-centre",
       {"CanDismantle.png", "CanUpgrade-non-active.png", "CanAssignNewWork.png", "CanCancelWork-non-active.png"}},
      {"TI_research-centre",
       {"CanDismantle.png", "CanUpgrade.png", "CanAssignNewWork-non-active.png", "CanCancelWork-non-active.png"}},
      {"CU_anchor",
       {"CanEquip.png", "inventory-non-active.png", "CanRepair-non-active.png", "CanPayForRepair-non-active.png",
        "transfer-inventory.png"}},
      {"FE_anchor",
       {"CanEquip.png", "inventory-non-active.png", "CanRepair.png", "CanPayForRepair.png", "transfer-inventory.png"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    RadialMenuDetail* menu = openMenuOf(QString::fromLatin1(c.id));
    ASSERT_NE(menu, nullptr);
    QStringList icons;
    for (int i = 0; i < menu->count(); ++i) icons << menu->item(i).imagePath.section('/', -1);
    EXPECT_EQ(icons, c.icons);
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return menuEnded(QString::fromLatin1(c.id)); }));
  }
  // a boat under way cannot hand its cargo over
  std::shared_ptr<Boat> heron;
  for (const auto& decoration : m_map->controller().allDecorations()) {
    if (auto boat = std::dynamic_pointer_cast<Boat>(decoration); boat && boat->code() == "V18") heron = boat;
  }
  ASSERT_TRUE(heron);
  RadialMenuDetail* menu = openMenuOf(*heron->decorationId);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(icon(*menu, "boatMenuTransfer"), "transfer-inventory-disabled.png");
  QTest::keyClick(menu, Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return menuEnded(harbour); }));
}

// The disc shows the object's card, the hovered item's card in its place,
// and the object's card again once the pointer leaves the item.
TEST_F(SeaMapMenus, TheDiscShowsTheObjectsCardAndTheHoveredItem) {
  const auto hover = [](RadialMenuDetail* menu, QPointF at) {
    QMouseEvent move(QEvent::MouseMove, at, menu->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &move);
    drainCellReactions();
  };
  const auto label = [](RadialMenuDetail* menu, const char* name) {
    auto* found = menu->disc()->findChild<QLabel*>(QString::fromLatin1(name));
    return found ? found->text() : QStringLiteral("<none>");
  };
  RadialMenuDetail* menu = openMenuOf(QStringLiteral("CU_dock"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(label(menu, "infoText"), "Cudworth");
  // a research centre may be built: its price; a mine may not: the caption
  hover(menu, menu->itemCentre(menu->indexOf("addResearchCentre")));
  EXPECT_NE(menu->disc()->findChild<QWidget*>("facilityPriceFe"), nullptr);
  hover(menu, menu->itemCentre(menu->indexOf("addMine")));
  EXPECT_EQ(label(menu, "infoText"), "Add\nmine");
  hover(menu, QPointF(3, 3));
  EXPECT_EQ(label(menu, "infoText"), "Cudworth");
  QTest::keyClick(menu, Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return menuEnded("CU_dock"); }));

  menu = openMenuOf(QStringLiteral("CU_factory"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(label(menu, "infoText"), "CU factory");
  EXPECT_EQ(label(menu, "infoLevel"), "Level 1");
  hover(menu, menu->itemCentre(menu->indexOf("autoWork")));
  EXPECT_EQ(label(menu, "infoText"), "Auto work:\nOFF");
  QTest::keyClick(menu, Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return menuEnded("CU_factory"); }));

  menu = openMenuOf(QStringLiteral("AL_factory"));
  ASSERT_NE(menu, nullptr);
  EXPECT_NE(label(menu, "infoProduct"), "<none>") << "a factory at work shows its product";
  QTest::keyClick(menu, Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return menuEnded("AL_factory"); }));

  menu = openMenuOf(QStringLiteral("FE_anchor"));
  ASSERT_NE(menu, nullptr);
  auto* boat = menu->disc()->findChild<BoatInfoWidget*>("boatInfo");
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->text(), "Shearwater");
  EXPECT_TRUE(boat->showsHealth());
  // The map's bar is plain: its left end is the bar's own green or track,
  // not the white box and gold frame of the control center's.
  EXPECT_EQ(boat->bar(), BoatInfoWidget::Bar::Plain);
  const QImage drawn = boat->grab().toImage();
  const QColor end = drawn.pixelColor((boat->width() - 100) / 2 + 2, boat->height() - 5 - 4);
  EXPECT_TRUE(end == QColor(0xFF4CAF50u) || end == QColor(0xFFB8C7CBu)) << end.name().toStdString();
  hover(menu, menu->itemCentre(menu->indexOf("boatMenuPayRepair")));
  boat = menu->disc()->findChild<BoatInfoWidget*>("boatInfo");
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->text(), "Pay for\nrepair");
  EXPECT_FALSE(boat->showsHealth());
  QTest::keyClick(menu, Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return menuEnded("FE_anchor"); }));
}

// An accepted command reaches its library call and shows its answer; a
// command the library answers "OK" takes a boat or facility off the map
// until the world is drawn again, while a town stays.
TEST_F(SeaMapMenus, AnAcceptedCommandReachesItsCallAndShowsItsAnswer) {
  // free repair: a question, the call, the notice; the boat leaves the map
  const auto shearwater = object("FE_anchor");
  tapItem(openMenuOf("FE_anchor"), "boatMenuRepair");
  clickInTop("confirmDialogYes");
  ASSERT_TRUE(waitUntil([&] { return top() && top()->findChild<QWidget*>("eventDialogHeader"); }));
  EXPECT_EQ(callArgs("M73"), (std::vector<std::vector<std::string>>{{"V22"}}));
  EXPECT_TRUE(shearwater->shouldRemove());
  clickInTop("eventDialogClose");
  ASSERT_TRUE(waitUntil([&] { return menuEnded("FE_anchor") && !top(); }));

  // build in a town: the add dialog, the call, "Facility build complete"; the town stays
  const auto cudworth = object("CU_dock");
  tapItem(openMenuOf("CU_dock"), "addResearchCentre");
  clickInTop("addFacilityDialogYes");
  ASSERT_TRUE(waitUntil([&] { return top() && top()->findChild<QWidget*>("eventDialogHeader"); }));
  EXPECT_EQ(callArgs("M62"), (std::vector<std::vector<std::string>>{{"CU", "research-centre"}}));
  EXPECT_EQ(textInTop("eventDialogHeader"), "Facility build complete");
  EXPECT_TRUE(keptByTheCommand(cudworth));
  clickInTop("eventDialogClose");
  ASSERT_TRUE(waitUntil([&] { return menuEnded("CU_dock") && !top(); }));

  // auto work: switched off at once, no question, the factory stays
  const auto factory = object("AL_factory");
  tapItem(openMenuOf("AL_factory"), "autoWork");
  ASSERT_TRUE(waitUntil([&] { return menuEnded("AL_factory"); }));
  EXPECT_EQ(callArgs("M68"), (std::vector<std::vector<std::string>>{{"AL"}}));
  EXPECT_TRUE(keptByTheCommand(factory));
  EXPECT_EQ(top(), nullptr);

  // upgrade, dismantle and cancel work: their dialog, their call, the facility off the map
  const struct {
    const char* id;
    const char* item;
    const char* yes;
    const char* symbol;
    std::vector<std::string> args;
  } commands[] = {
      {"CU_factory", "upgrade", "upgradeFacilityDialogYes", "M63", {"CU", "factory"}},
      {"AL_mine", "dismantle", "dismantleFacilityDialogYes", "M64", {"AL", "mine"}},
      {"AL_factory", "cancelWork", "confirmDialogYes", "M70", {"AL", "factory"}},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.id);
    frames(100ms);
    const auto facility = object(c.id);
    ASSERT_TRUE(facility);
    tapItem(openMenuOf(c.id), c.item);
    clickInTop(c.yes);
    ASSERT_TRUE(waitUntil([&] { return menuEnded(c.id) && !top(); }));
    EXPECT_EQ(callArgs(c.symbol), (std::vector<std::vector<std::string>>{c.args}));
    EXPECT_TRUE(facility->shouldRemove());
  }

  // assign work: the works on offer are fetched, the one chosen is sent
  frames(100ms);
  tapItem(openMenuOf("CU_factory"), "assignWork");
  QWidget* work = nullptr;
  ASSERT_TRUE(waitUntil([&] {
    const auto items =
        top() ? top()->findChildren<QWidget*>(QRegularExpression("^assignWorkItem_")) : QList<QWidget*>();
    return (work = items.value(0)) != nullptr;
  }));
  const std::string code = work->objectName().section('_', 1).toStdString();
  QTest::mouseClick(work, Qt::LeftButton, {}, work->rect().center());
  clickInTop("assignWorkDialogConfirm");
  ASSERT_TRUE(waitUntil([&] { return menuEnded("CU_factory") && !top(); }));
  EXPECT_EQ(callArgs("M66"), (std::vector<std::vector<std::string>>{{"CU"}}));
  EXPECT_EQ(callArgs("M69"), (std::vector<std::vector<std::string>>{{"CU", code}}));
}

// The market and inventory items leave the map for their page: the town's
// market and store are loaded and the page shown; the market page keeps its
// own choice of town.
TEST_F(SeaMapMenus, MarketAndInventoryItemsOpenTheirPageForTheTown) {
  StateContainer& cells = globalStateContainer();
  cells.write(cityProviderMarket, std::optional<QString>("FE"));
  tapItem(openMenuOf("AL_home"), "openMarket");
  ASSERT_TRUE(waitUntil([&] { return menuEnded("AL_home"); }));
  EXPECT_EQ(callArgs("M43"), (std::vector<std::vector<std::string>>{{"AL"}}));
  EXPECT_EQ(cells.value(activeMenuProvider), ActiveMenu::market);
  EXPECT_EQ(cells.value(navigationProvider), NavigationEvents::MarketPageClickEvent);
  EXPECT_EQ(cells.value(cityProviderMarket), std::optional<QString>("FE"));
  EXPECT_TRUE(cells.value(chatHiddenProvider));

  tapItem(openMenuOf("AL_home"), "openInventory");
  ASSERT_TRUE(waitUntil([&] { return menuEnded("AL_home"); }));
  EXPECT_EQ(cells.value(activeMenuProvider), ActiveMenu::inventory);
  EXPECT_EQ(cells.value(navigationProvider), NavigationEvents::InventoryPageClickEvent);
  EXPECT_EQ(cells.value(cityProvider), std::optional<QString>("AL"));

  // a boat's equipment and transfer open their dialogs; the menu ends when they close
  tapItem(openMenuOf("CU_anchor"), "boatMenuEquip");
  ASSERT_TRUE(waitUntil([&] { return top() && top()->findChild<QWidget*>("boatEquipClose"); }));
  EXPECT_TRUE(cells.value(radialMenuOpenProvider)) << "the menu lasts while its dialog shows";
  clickInTop("boatEquipClose");
  ASSERT_TRUE(waitUntil([&] { return menuEnded("CU_anchor") && !top(); }));
  tapItem(openMenuOf("CU_anchor"), "boatMenuTransfer");
  ASSERT_TRUE(waitUntil([&] { return top() && top()->findChild<QWidget*>("transferClose"); }));
  EXPECT_TRUE(cells.value(radialMenuOpenProvider));
  clickInTop("transferClose");
  ASSERT_TRUE(waitUntil([&] { return menuEnded("CU_anchor"); }));
}

// A refusal shows the library's text in the error dialog; the object stays
// on the map and takes taps again. An item whose flag is off only ends the menu.
TEST_F(SeaMapMenus, ARefusalShowsTheErrorDialogAndLeavesTheMapAsItWas) {
  const auto errorShown = [&](const QString& text) {
    return waitUntil([&] { return top() && textInTop("errorDialogMessage") == text; });
  };
  // the library refuses a journey of a boat with no health left
  inject("M61", json{{"canEquip", true},
                     {"canOpenInventory", true},
                     {"canEmbark", true},
                     {"canRepair", true},
                     {"canPayForRepair", true},
                     {"embarkableRoutes", json::array({{{"destinationPoint", "AL"}, {"destinationName", "Alderon"}}})}}
                    .dump());
  const auto shearwater = object("FE_anchor");
  RadialMenuDetail* menu = openMenuOf("FE_anchor");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(icon(*menu, "boatMenuEmbark_AL"), "CanEmbarkAlderon.png");
  tapItem(menu, "boatMenuEmbark_AL");
  clickInTop("confirmDialogYes");
  ASSERT_TRUE(waitUntil([&] { return textInTop("errorDialogMessage") != "<none>"; }, 10s));
  EXPECT_EQ(callArgs("M78").size(), 1u);
  EXPECT_TRUE(keptByTheCommand(shearwater));
  clickInTop("errorDialogClose");
  ASSERT_TRUE(waitUntil([&] { return menuEnded("FE_anchor") && !top(); }));

  // an upgrade refused
  inject("M63", "Not enough ore.");
  const auto mine = object("AL_mine");
  tapItem(openMenuOf("AL_mine"), "upgrade");
  clickInTop("upgradeFacilityDialogYes");
  ASSERT_TRUE(errorShown("Not enough ore."));
  EXPECT_TRUE(keptByTheCommand(mine));
  clickInTop("errorDialogClose");
  ASSERT_TRUE(waitUntil([&] { return menuEnded("AL_mine") && !top(); }));

  // a price that is no price record: no question, the text as the error
  inject("M74", "No repair needed.");
  tapItem(openMenuOf("FE_anchor"), "boatMenuPayRepair");
  ASSERT_TRUE(errorShown("No repair needed."));
  EXPECT_TRUE(callArgs("M75").empty());
  clickInTop("errorDialogClose");
  ASSERT_TRUE(waitUntil([&] { return menuEnded("FE_anchor") && !top(); }));

  // a dismantle the options forbid: nothing opens, nothing is called
  tapItem(openMenuOf("AL_factory"), "dismantle");
  ASSERT_TRUE(waitUntil([&] { return menuEnded("AL_factory"); }));
  EXPECT_EQ(top(), nullptr);
  EXPECT_TRUE(callArgs("M64").empty());
  // A world drawing may be under way as the menu ends (old objects go at the
  // end of one tick, the new ones come with the next): the factory is there
  // once it has settled.
  EXPECT_TRUE(waitUntil([&] { return object("AL_factory") != nullptr; }));
}

// On the map a paid repair needs the free repair's flag too: with the pay
// flag alone its icon shows active, but the item only ends the menu, and no
// price is asked.
TEST_F(SeaMapMenus, APaidRepairWithoutTheRepairFlagOnlyEndsTheMenu) {
  inject("M61", json{{"canEquip", true},
                     {"canOpenInventory", true},
                     {"canEmbark", false},
                     {"canRepair", false},
                     {"canPayForRepair", true},
                     {"embarkableRoutes", json::array()}}
                    .dump());
  RadialMenuDetail* menu = openMenuOf("FE_anchor");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(icon(*menu, "boatMenuRepair"), "CanRepair-non-active.png");
  EXPECT_EQ(icon(*menu, "boatMenuPayRepair"), "CanPayForRepair.png");
  tapItem(menu, "boatMenuPayRepair");
  ASSERT_TRUE(waitUntil([&] { return menuEnded("FE_anchor") || !callArgs("M74").empty(); }));
  EXPECT_TRUE(callArgs("M74").empty()) << "no price asked";
  EXPECT_EQ(top(), nullptr);
  EXPECT_TRUE(callArgs("M75").empty());
}

// A second map menu never opens over the first: the second object takes
// taps again, and the first menu's items still work.
TEST_F(SeaMapMenus, ASecondMenuIsRefusedWhileOneIsOpen) {
  RadialMenuDetail* first = openMenuOf("CU_dock");
  ASSERT_NE(first, nullptr);
  const auto factory = object("CU_factory");
  factory->onTap();
  frames(1000ms);
  ASSERT_TRUE(waitUntil([&] { return factory->acceptsTap; }));
  EXPECT_EQ(openMenu(), first);
  QTest::keyClick(first, Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([&] { return menuEnded("CU_dock"); }));
}

// With boats under way the world is drawn again at every route step, also
// while the camera glides to a tapped object: the object is replaced, and
// its menu opens all the same and ends as any other, on a dismissal or
// through one of its commands.
TEST_F(SeaMapMenus, AMenuOpensWhenTheWorldIsDrawnDuringTheGlide) {
  const auto tapThenRedraw = [&](const QString& id) -> RadialMenuDetail* {
    std::weak_ptr<SeaMapObject> tapped = object(id);
    if (tapped.expired()) {
      ADD_FAILURE() << "no object " << id.toStdString();
      return nullptr;
    }
    tapped.lock()->onTap();
    frames(200ms);
    EXPECT_EQ(openMenu(), nullptr) << "still gliding";
    globalStateContainer().write(localIsDirtyProvider, true);
    m_map->worldCheck();
    frames(1000ms);
    const auto replaced = tapped.lock();
    EXPECT_TRUE(!replaced || replaced->shouldRemove()) << "the drawing took the tapped object off";
    RadialMenuDetail* menu = nullptr;
    waitUntil([&] { return (menu = openMenu()) != nullptr; });
    if (menu) menu->setProgress(1.0);
    return menu;
  };
  for (const char* id : {"FE_anchor", "CU_factory", "AL_mine", "TI_research-centre"}) {
    SCOPED_TRACE(id);
    RadialMenuDetail* menu = tapThenRedraw(QString::fromLatin1(id));
    ASSERT_NE(menu, nullptr);
    EXPECT_GT(menu->count(), 0);
    EXPECT_FALSE(m_map->controller().gameRef->camera().recentreOnClick) << "the menu is open";
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return menuEnded(QString::fromLatin1(id)); }));
  }
  // an item's dialog and command work on the replaced object's data; the menu ends when the dialog closes
  inject("M63", "OK");
  tapItem(tapThenRedraw(QStringLiteral("CU_factory")), "upgrade");
  clickInTop("upgradeFacilityDialogYes");
  ASSERT_TRUE(waitUntil([&] { return menuEnded("CU_factory") && !top(); }));
  EXPECT_EQ(callArgs("M63"), (std::vector<std::vector<std::string>>{{"CU", "factory"}}));
}
