// The radial menus open over the window as a route, place and hit-test their
// painted items, report hover, run the tapped item after closing, and close
// in each of their ways.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "support/shell_window.h"
#include "support/wait_until.h"
#include "widgets/common_widgets/radial_menu/radial_menu.h"
#include "widgets/kit/modal_route.h"

namespace {

// Keeps the callbacks in the order they ran, so a test can compare the whole sequence at once.
struct Log {
  QStringList events;
  void add(const QString& event) { events << event; }
};

// Each item logs "tap itemN", "enter itemN" and "exit itemN". The callbacks capture the log by
// reference, so it must outlive the menu.
std::vector<RadialMenuItem> itemsFor(Log& log, int count) {
  std::vector<RadialMenuItem> items;
  for (int i = 0; i < count; ++i) {
    const QString name = QStringLiteral("item%1").arg(i);
    RadialMenuItem item;
    item.name = name;
    item.imagePath = QStringLiteral("assets/icons/CanUpgrade.png");
    item.onTap = [&log, name] { log.add("tap " + name); };
    item.onHoverEnter = [&log, name] { log.add("enter " + name); };
    item.onHoverExit = [&log, name] { log.add("exit " + name); };
    items.push_back(item);
  }
  return items;
}

void moveTo(QWidget* widget, QPointF point) {
  // Sent directly with no button held, so hover has already been handled when this returns.
  QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &move);
}

// A full press and release, rounded to whole pixels.
void clickAt(QWidget* widget, QPointF point) { QTest::mouseClick(widget, Qt::LeftButton, {}, point.toPoint()); }

// The game's tooltip bubble on the screen, if one shows.
QWidget* shownBubble() {
  // The bubble is a top-level widget of its own, so it is looked up among them by name and
  // visibility rather than under the menu.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == QLatin1String("buttonTooltipBubble") && top->isVisible()) return top;
  }
  return nullptr;
}

class RadialMenuTest : public ShellWindowTest {
 protected:
  // Every test starts with an empty disc content and no map menu open, because both flags outlive
  // a test in the global state.
  void SetUp() override {
    ShellWindowTest::SetUp();
    globalStateContainer().write(controlInfoWidgetProvider, InfoWidget());
    globalStateContainer().write(radialMenuOpenProvider, false);
  }

  // A 310 x 200 card at (100, 120) of the window inside a control menu.
  ControlRadialMenu* makeCard(int items) {
    // The card stands at (100, 120) in the window, 310 by 200, which the anchor and disc numbers
    // in the first test rely on.
    auto* card = new QLabel(QStringLiteral("card"));
    card->setFixedSize(310, 200);
    auto* trigger = new ControlRadialMenu(card, window());
    trigger->setObjectName(QStringLiteral("trigger"));
    trigger->setGeometry(100, 120, 310, 200);
    trigger->setItems(itemsFor(m_log, items));
    // Tapping the card writes new disc content, the "info" label the first test finds inside the
    // disc.
    trigger->setTapCallback([this] {
      m_log.add(QStringLiteral("card tapped"));
      globalStateContainer().write(controlInfoWidgetProvider, InfoWidget([](QWidget* parent) {
                                     auto* label = new QLabel(QStringLiteral("Level 3"), parent);
                                     label->setObjectName(QStringLiteral("info"));
                                     return label;
                                   }));
    });
    // Logs "closed", so each test can see whether a way of closing ran the callback.
    trigger->setCloseCallback([this] { m_log.add(QStringLiteral("closed")); });
    trigger->show();
    return trigger;
  }

  RadialMenuDetail* openedDetail() const {
    // The open menu lives under the top route, so nothing is found when no route is open.
    return top() ? top()->findChild<RadialMenuDetail*>(QStringLiteral("radialMenu")) : nullptr;
  }

  Log m_log;
};

TEST_F(RadialMenuTest, ATapRunsTheTapCallbackAndOpensTheMenuOverTheCard) {
  ControlRadialMenu* trigger = makeCard(5);
  clickAt(trigger, {20, 20});
  RadialMenuDetail* detail = openedDetail();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(m_log.events, QStringList{"card tapped"});
  EXPECT_EQ(detail->geometry(), window()->rect());
  // With the card at (100, 120) and 310 by 200, the anchor works out to 100 + 100 = 200 across and
  // 320 - 85 = 235 down.
  EXPECT_EQ(detail->layout().anchor, QPointF(100 + 310 / 3.1, 120 + 200 - 85));
  // The disc shows the cell's content, and follows it.
  ASSERT_NE(detail->disc(), nullptr);
  EXPECT_EQ(detail->disc()->geometry(), QRect(156, 200, 150, 150));
  auto* info = detail->disc()->findChild<QLabel*>(QStringLiteral("info"));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->text(), "Level 3");
  // Writing new content makes the disc swap its label. The test waits because the change is not in
  // place yet when the write returns.
  globalStateContainer().write(controlInfoWidgetProvider, InfoWidget([](QWidget* parent) {
                                 return new QLabel(QStringLiteral("Upgrade"), parent);
                               }));
  ASSERT_TRUE(waitUntil([&] {
    auto* label = detail->disc()->findChild<QLabel*>();
    return label && label->text() == "Upgrade";
  }));
}

TEST_F(RadialMenuTest, HoverEntersAndLeavesItemsByTheirCurrentCircle) {
  ControlRadialMenu* trigger = makeCard(4);
  // While the menu is open, its Completion stays unfinished.
  ASSERT_TRUE(trigger->openMenu().isDone() == false);
  RadialMenuDetail* detail = trigger->openDetail();
  ASSERT_NE(detail, nullptr);
  // Puts every item fully out, so the hit circles are at full size.
  detail->setProgress(1.0);
  const QPointF up = detail->itemCentre(detail->indexOf("item0"));
  const QPointF right = detail->itemCentre(detail->indexOf("item1"));
  EXPECT_DOUBLE_EQ(right.x() - up.x(), 120);
  // Item 0 stands up and item 1 right, 120 px apart. A point 35 px from item 0's centre lies
  // inside its 40 px circle.
  moveTo(detail, up + QPointF(35, 0));
  EXPECT_EQ(detail->hoveredItem(), 0);
  moveTo(detail, right);
  moveTo(detail, right + QPointF(0, 45));  // just outside its 40 px circle
  EXPECT_EQ(detail->hoveredItem(), -1);
  EXPECT_EQ(m_log.events, (QStringList{"enter item0", "exit item0", "enter item1", "exit item1"}));
  // Halfway out, the circle is half as large.
  detail->setProgress(0.5);
  moveTo(detail, detail->itemCentre(2) + QPointF(25, 0));
  EXPECT_EQ(detail->hoveredItem(), -1);
  moveTo(detail, detail->itemCentre(2) + QPointF(15, 0));
  EXPECT_EQ(detail->hoveredItem(), 2);
}

TEST_F(RadialMenuTest, AnItemTapClosesTheMenuThenRunsTheItemWithoutTheCloseCallback) {
  // Starts with no items, then replaces them, so a menu can take new items after it is built.
  ControlRadialMenu* trigger = makeCard(0);
  // The item runs after its route has gone: it sees no menu over the window.
  bool routeOpenWhenRun = true;
  std::vector<RadialMenuItem> items = itemsFor(m_log, 3);
  // Records whether any route is still up at the moment the item runs.
  items[2].onTap = [&] {
    routeOpenWhenRun = routeCount() > 0;
    m_log.add(QStringLiteral("tap item2"));
  };
  trigger->setItems(items);
  Completion closed = trigger->openMenu();
  RadialMenuDetail* detail = trigger->openDetail();
  detail->setProgress(1.0);
  clickAt(detail, detail->itemCentre(2));
  // The route had already gone when the item ran. Only the tap was logged, not the close callback.
  EXPECT_FALSE(routeOpenWhenRun);
  EXPECT_EQ(m_log.events, QStringList{"tap item2"});
  ASSERT_TRUE(waitUntil([&] { return closed.isDone(); }));
  EXPECT_EQ(routeCount(), 0);
}

// The scrim, the disc and Escape each run the close callback at once while the menu animates back.
// The Completion finishes only afterwards, with the route gone.
TEST_F(RadialMenuTest, ScrimDiscAndEscapeCloseWithTheCallbackAfterRunningBack) {
  for (const char* way : {"scrim", "disc", "escape"}) {
    m_log.events.clear();
    ControlRadialMenu* trigger = makeCard(2);
    Completion closed = trigger->openMenu();
    RadialMenuDetail* detail = trigger->openDetail();
    detail->setProgress(1.0);
    if (QString(way) == "scrim") clickAt(detail, {5, 5});
    if (QString(way) == "disc") clickAt(detail->disc(), detail->disc()->rect().center());
    if (QString(way) == "escape") QTest::keyClick(detail, Qt::Key_Escape);
    EXPECT_TRUE(detail->isClosing()) << way;
    EXPECT_EQ(m_log.events, QStringList{"closed"}) << way;
    ASSERT_TRUE(waitUntil([&] { return closed.isDone(); })) << way;
    EXPECT_EQ(routeCount(), 0) << way;
    // Drops the card, so the next way opens a fresh menu.
    delete trigger;
  }
}

TEST_F(RadialMenuTest, ALongPressRunsTheTapCallbackAndOpensNothing) {
  ControlRadialMenu* trigger = makeCard(2);
  // Holds the button until the tap callback has logged, so the release comes after the long press
  // has fired.
  QTest::mousePress(trigger, Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_TRUE(waitUntil([&] { return !m_log.events.isEmpty(); }));
  QTest::mouseRelease(trigger, Qt::LeftButton, {}, QPoint(10, 10));
  drainCellReactions();
  EXPECT_EQ(m_log.events, QStringList{"card tapped"});
  EXPECT_EQ(routeCount(), 0);
}

// With no items, only the disc and the darkened scrim show.
TEST_F(RadialMenuTest, AnEmptyMenuShowsOnlyTheScrimAndTheDisc) {
  ControlRadialMenu* trigger = makeCard(0);
  trigger->openMenu();
  RadialMenuDetail* detail = trigger->openDetail();
  detail->setProgress(1.0);
  EXPECT_EQ(detail->count(), 0);
  EXPECT_NE(detail->disc(), nullptr);
  const QImage shot = window()->grab().toImage();
  // The scrim darkens the corner: black at 60 % over the window.
  EXPECT_LT(qGray(shot.pixel(2, 2)), qGray(window()->palette().color(QPalette::Window).rgb()));
}

// The inventory menu has no disc. At x = 15 its fan covers half a turn, away from the left edge.
TEST_F(RadialMenuTest, TheInventoryCopyClosesWithoutTheCallbackAndTheScrimWithIt) {
  auto* card = new QLabel(QStringLiteral("item"));
  card->setFixedSize(120, 120);
  auto* trigger = new RadialMenu(card, window());
  trigger->setGeometry(15, 300, 120, 120);
  trigger->setItems(itemsFor(m_log, 3));
  trigger->setCloseCallback([this] { m_log.add(QStringLiteral("closed")); });
  trigger->show();
  Completion closed = trigger->openMenu();
  RadialMenuDetail* detail = trigger->openDetail();
  EXPECT_EQ(detail->disc(), nullptr);
  EXPECT_EQ(detail->layout().fan.sweep, RadialGeometry::pi);  // half fan at the left edge
  // (60, 350) falls inside the card's copy (15 to 135 across, 300 to 420 down). Closing there runs
  // no callback, unlike the scrim click at (900, 50) below.
  clickAt(detail, {60, 350});
  ASSERT_TRUE(waitUntil([&] { return closed.isDone(); }));
  EXPECT_TRUE(m_log.events.isEmpty());

  closed = trigger->openMenu();
  clickAt(trigger->openDetail(), {900, 50});
  ASSERT_TRUE(waitUntil([&] { return closed.isDone(); }));
  EXPECT_EQ(m_log.events, QStringList{"closed"});
}

TEST_F(RadialMenuTest, TheMapMenuIsRefusedWhileOneIsOpenAndClosesOnceOnAResize) {
  int closes = 0;
  // The callback clears the open flag that opening the map menu sets, so the refusal below depends
  // on it.
  GameRadialMenu menu(itemsFor(m_log, 4), [&] {
    ++closes;
    globalStateContainer().write(radialMenuOpenProvider, false);
  });
  Completion first = menu.openMenu(window());
  EXPECT_FALSE(first.isDone());
  EXPECT_TRUE(globalStateContainer().value(radialMenuOpenProvider));
  RadialMenuDetail* detail = openedDetail();
  ASSERT_NE(detail, nullptr);
  // The map menu anchors 40 px left of and 40 px below the map centre.
  EXPECT_EQ(detail->layout().anchor, RadialGeometry::gameCentre(QSizeF(1100, 650)) + QPointF(-40, 40));

  // A second open while one is showing finishes at once with false and pushes no route.
  Completion second = menu.openMenu(window());
  ASSERT_TRUE(second.isDone());
  EXPECT_FALSE(second.result().toBool());
  EXPECT_EQ(routeCount(), 1);

  // Two resizes in a row still close the menu once; the first Completion finishes true.
  window()->resize(1200, 700);
  window()->resize(1300, 720);
  ASSERT_TRUE(waitUntil([&] { return first.isDone(); }));
  drainCellReactions();
  EXPECT_TRUE(first.result().toBool());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(routeCount(), 0);
  EXPECT_FALSE(globalStateContainer().value(radialMenuOpenProvider));
}

// However a resize and a dismissal of the map menu meet, the close callback
// runs once and the route goes.
TEST_F(RadialMenuTest, TheMapMenusCloseCallbackRunsOnceInEveryOrder) {
  // Each case pairs a dismissal with a resize in one order and gives the expected number of close
  // callbacks.
  enum class Way { ScrimThenResize, ResizeThenScrim, EscapeThenResize, ItemThenResize };
  const struct {
    Way way;
    const char* name;
    int closes;  // an item's tap leaves the callback to the item
  } cases[] = {{Way::ScrimThenResize, "scrim, then a resize while it runs back", 1},
               {Way::ResizeThenScrim, "a resize, then the scrim before the resize closes it", 1},
               {Way::EscapeThenResize, "escape, then a resize", 1},
               {Way::ItemThenResize, "an item, then a resize", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m_log.events.clear();
    int closes = 0;
    GameRadialMenu menu(itemsFor(m_log, 3), [&] {
      ++closes;
      globalStateContainer().write(radialMenuOpenProvider, false);
    });
    Completion shown = menu.openMenu(window());
    RadialMenuDetail* detail = openedDetail();
    ASSERT_NE(detail, nullptr);
    detail->setProgress(1.0);
    // the window's new size reaching the menu
    const auto resize = [detail] { detail->resize(detail->size() + QSize(10, 10)); };
    switch (c.way) {
      case Way::ScrimThenResize:
        clickAt(detail, {5, 5});
        resize();
        break;
      case Way::ResizeThenScrim:
        resize();
        clickAt(detail, {5, 5});
        break;
      case Way::EscapeThenResize:
        QTest::keyClick(detail, Qt::Key_Escape);
        resize();
        break;
      case Way::ItemThenResize:
        clickAt(detail, detail->itemCentre(1));
        resize();
        break;
    }
    ASSERT_TRUE(waitUntil([&] { return shown.isDone() && routeCount() == 0; }));
    // whatever was still to come has come: the resize's close a millisecond on
    ASSERT_TRUE(waitUntil([&] { return !window()->findChild<RadialMenuDetail*>(); }));
    drainCellReactions();
    EXPECT_EQ(closes, c.closes);
    // The item case never runs the callback that clears the flag, so it is cleared here before the
    // next case opens.
    globalStateContainer().write(radialMenuOpenProvider, false);
  }
}

// The inventory's items carry their caption in the game's tooltip bubble,
// under the item the pointer rests on; the bubble goes with the pointer.
TEST_F(RadialMenuTest, ATooltipItemShowsTheGamesBubbleUnderIt) {
  auto* card = new QLabel(QStringLiteral("item"));
  card->setFixedSize(120, 120);
  auto* trigger = new RadialMenu(card, window());
  trigger->setGeometry(500, 300, 120, 120);
  std::vector<RadialMenuItem> items = itemsFor(m_log, 3);
  // Only item 1 carries a tooltip; items 0 and 2 keep their hover callbacks.
  items[1].tooltip = true;
  items[1].tooltipText = QStringLiteral("Drop");
  trigger->setItems(items);
  trigger->show();
  trigger->openMenu();
  RadialMenuDetail* detail = trigger->openDetail();
  ASSERT_NE(detail, nullptr);
  detail->setProgress(1.0);
  const QPointF centre = detail->itemCentre(1);
  moveTo(detail, centre);
  EXPECT_EQ(detail->hoveredItem(), 1);
  // A ToolTip help event stands for the pointer resting on the item, and it is what brings the
  // bubble up.
  QHelpEvent rest(QEvent::ToolTip, centre.toPoint(), detail->mapToGlobal(centre.toPoint()));
  QApplication::sendEvent(detail, &rest);
  QWidget* bubble = shownBubble();
  ASSERT_NE(bubble, nullptr);
  auto* text = bubble->findChild<QLabel*>(QStringLiteral("buttonTooltipText"));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), QStringLiteral("Drop"));
  // it hangs under the item's margin box, centred on it
  const QPoint itemBottom = detail->mapToGlobal(QPointF(centre.x(), centre.y() + 40).toPoint());
  EXPECT_NEAR(bubble->geometry().center().x(), itemBottom.x(), 2);
  EXPECT_GE(bubble->geometry().top(), itemBottom.y());
  // a hover item shows no bubble, and the tooltip item reports no hover
  moveTo(detail, detail->itemCentre(0));
  EXPECT_EQ(shownBubble(), nullptr);
  QHelpEvent elsewhere(QEvent::ToolTip, detail->itemCentre(0).toPoint(),
                       detail->mapToGlobal(detail->itemCentre(0).toPoint()));
  QApplication::sendEvent(detail, &elsewhere);
  EXPECT_EQ(shownBubble(), nullptr);
  // Only item 0 logged a hover: moving onto the tooltip item and away from it produced no enter or
  // exit.
  EXPECT_EQ(m_log.events, (QStringList{"enter item0"}));
}

}  // namespace
