// The shop's list scrolled down, at 1100 x 650: the headers pinned on both
// levels and leaving where the cart ends their section, taps that reach the
// card under the pointer while the catalogue is redrawn, and purchases that
// leave the list where it stood.
#include <QMap>
#include <QPointer>
#include <QScrollBar>
#include <QWindow>

#include <limits>

#include "helper/theme.h"
#include "shop_screens/shop_fixture.h"
#include "support/qt_print.h"
#include "support/window_mouse.h"

namespace {

class ShopScrolledTest : public ShopTest {
 protected:
  // Twelve coin offers of each type and twenty-four ore offers.
  static Json bigCatalogue() {
    Json coin = Json::array();
    for (const char* type : {"EQUIPMENT", "AMMO", "RESOURCE"}) {
      for (int i = 0; i < 12; ++i) {
        coin.push_back(offer(std::string(type) + "-" + std::to_string(i), type, type[0] == 'A' ? 2 : 1, true));
      }
    }
    Json ore = Json::array();
    for (int i = 0; i < 24; ++i) ore.push_back(offer("ore-" + std::to_string(i), "EQUIPMENT", 1, true, 0, 15, "fe"));
    return Json{{"MonetaryItems", coin}, {"OreItems", ore}};
  }
  void openScrolled() {
    loginFirstRun();
    m_app->resize(1100, 650);
    openShop(bigCatalogue(), cart({}));
    // The catalogue answers every reload the same.
    inject("M21", bigCatalogue().dump(), 50);
  }
  StickySectionList* sections() const { return list()->list(); }
  QScrollBar* bar() const { return sections()->verticalScrollBar(); }
  QWidget* row(const QString& name) const { return sections()->content()->findChild<QWidget*>(name); }
  // Scrolls so that `grid`'s top stands `below` px under the list's top.
  void scrollInto(const QString& grid, int below) {
    bar()->setValue(row(grid)->y() - below);
    drainCellReactions();
  }
  // The card of `grid` whose middle stands lowest in view, clear of the
  // pinned headers, and that middle in the card's own coordinates.
  std::pair<ShopListItem*, QPoint> cardInView(const QString& grid) const {
    std::pair<ShopListItem*, QPoint> found{nullptr, QPoint()};
    int lowest = 2 * StickyHeader::rowHeight + 20;
    for (ShopListItem* card : row(grid)->findChildren<ShopListItem*>()) {
      const int middle = card->mapTo(sections()->viewport(), card->rect().center()).y();
      if (middle > lowest && middle < sections()->viewport()->height() - 20) {
        lowest = middle;
        found = {card, card->rect().center()};
      }
    }
    return found;
  }
  static QString title(const StickyHeader* header) { return header ? header->title() : QStringLiteral("-"); }
};

TEST_F(ShopScrolledTest, TheSectionAndTheItemTypeBeingReadStayPinned) {
  openScrolled();
  // A grid's top just under the pinned copies: two of them in "Shop", one elsewhere.
  const struct {
    const char* grid;
    int below;
    const char* section;
    const char* group;
  } cases[] = {{"shopGrid_EQUIPMENT", 70, "Shop", "Equipment"},
               {"shopGrid_AMMO", 70, "Shop", "Ammo"},
               {"shopGrid_RESOURCE", 70, "Shop", "Resource"},
               {"shopGrid_ORE", 30, "Ore items", "-"}};
  for (const auto& c : cases) {
    scrollInto(QString::fromLatin1(c.grid), c.below);
    EXPECT_EQ(title(sections()->pinned()), QString::fromLatin1(c.section)) << c.grid;
    EXPECT_EQ(title(sections()->pinnedGroup()), QString::fromLatin1(c.group)) << c.grid;
  }
  // A type's pinned copy stands in as its header does and collapses the type.
  scrollInto(QStringLiteral("shopGrid_AMMO"), 2 * StickyHeader::rowHeight - 10);
  ASSERT_NE(sections()->pinnedGroup(), nullptr);
  auto* header = qobject_cast<StickyHeader*>(row(QStringLiteral("shopGroup_AMMO")));
  ASSERT_NE(header, nullptr);
  EXPECT_GT(header->indent(), 0) << "the types stand in from the sections";
  EXPECT_EQ(sections()->pinnedGroup()->indent(), header->indent());
  click(sections()->pinnedGroup());
  drainCellReactions();
  EXPECT_EQ(globalStateContainer().value(ShopCells::shopTypeVisibility), QList<QString>{"AMMO"});
  EXPECT_EQ(row(QStringLiteral("shopGrid_AMMO")), nullptr);
  // The collapsed type's header stands where its pinned copy stood.
  EXPECT_EQ(row(QStringLiteral("shopGroup_AMMO"))->y() - bar()->value(), StickyHeader::rowHeight);
}

// The cart ends the "Shop" section: as it arrives at the top it pushes the
// pinned "Shop" and "Resource" up and away, so at no place, down to the
// list's end, does a pinned header cover its totals or its button, and no
// pinned header stays over rows past the end of its section.
TEST_F(ShopScrolledTest, NoPinnedHeaderCoversTheCartOrOutlivesItsSection) {
  openScrolled();
  QWidget* divider = row(QStringLiteral("shopDivider"));
  QWidget* summary = row(QStringLiteral("shopSummary"));
  ASSERT_NE(divider, nullptr);
  ASSERT_NE(summary, nullptr);
  // Where each section or item type that may be pinned here ends.
  const QMap<QString, int> ends{{QStringLiteral("Shop"), divider->y()},
                                {QStringLiteral("Resource"), divider->y()},
                                {QStringLiteral("Ore items"), row(QStringLiteral("shopSection_NEW-TOKEN"))->y()}};
  QList<int> positions;
  for (int at = divider->y() - 3 * StickyHeader::rowHeight; at <= summary->geometry().bottom() + 40; at += 5)
    positions << at;
  positions << bar()->maximum();
  for (const int at : positions) {
    bar()->setValue(at);
    drainCellReactions();
    const int top = bar()->value();
    for (const StickyHeader* copy : {sections()->pinned(), sections()->pinnedGroup()}) {
      if (!copy) continue;
      for (const char* name : {"shopOrderTotalLabel", "shopNetworkFeeLabel", "shopAmountToPayLabel", "shopCheckout"}) {
        auto* part = summary->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(part, nullptr) << name;
        const QRect seen(part->mapTo(sections()->viewport(), QPoint(0, 0)), part->size());
        EXPECT_FALSE(copy->geometry().intersects(seen))
            << title(copy).toStdString() << " over " << name << " at " << top;
      }
      EXPECT_LE(copy->geometry().bottom() + 1, ends.value(copy->title(), std::numeric_limits<int>::max()) - top)
          << title(copy).toStdString() << " pinned past its end at " << top;
    }
  }
  // At the list's end the section read is pinned alone.
  EXPECT_EQ(bar()->value(), bar()->maximum());
  EXPECT_EQ(title(sections()->pinned()), QStringLiteral("Ore items"));
  EXPECT_EQ(sections()->pinnedGroup(), nullptr);
}

TEST_F(ShopScrolledTest, ATapWhoseButtonMeetsARedrawAddsTheCardUnderThePointerAndTheListStays) {
  openScrolled();
  scrollInto(QStringLiteral("shopGrid_AMMO"), 2 * StickyHeader::rowHeight - 10);
  const int position = bar()->value();
  ASSERT_GT(position, 0);
  const auto [card, point] = cardInView(QStringLiteral("shopGrid_AMMO"));
  ASSERT_NE(card, nullptr);
  const QString code = card->objectName().mid(QStringLiteral("shopItem_").size());
  inject("M24", envelope("", cart({code.toStdString()}, 25000).dump()));
  const QPointer<ShopListItem> pressed = card;
  QWindow* const window = card->window()->windowHandle();
  const QPoint atRelease = WindowMouse::inWindow(card, point);
  WindowMouse::press(card, point);
  // The catalogue is drawn again while the button is down.
  globalStateContainer().read(shopDataProvider).replace(globalStateContainer().value(shopDataProvider));
  drainCellReactions();
  if (!pressed) QTest::mouseRelease(window, Qt::LeftButton, {}, atRelease);  // no button left down for later tests
  ASSERT_NE(pressed, nullptr) << "the redraw waits for the release of the pressed card";
  EXPECT_EQ(bar()->value(), position);
  WindowMouse::release(pressed, point);
  drainCellReactions();
  EXPECT_EQ(callsOf("M24"), (QList<QStringList>{{code, "1"}}));
  ASSERT_TRUE(waitUntil([&] { return !sections()->rebuildWaiting(); }));
  drainCellReactions();
  EXPECT_EQ(bar()->value(), position);
  ShopListItem* now = this->card(code);
  ASSERT_NE(now, nullptr);
  EXPECT_EQ(now->look().fill, Theme::color(Theme::lightAccent)) << "in the cart";
}

TEST_F(ShopScrolledTest, BuyingWithOreLeavesTheListWhereItStood) {
  openScrolled();
  scrollInto(QStringLiteral("shopGrid_ORE"), 20);
  const int position = bar()->value();
  ASSERT_GT(position, 0);
  const qsizetype loads = callsOf("M21").size();
  for (int purchase = 0; purchase < 2; ++purchase) {
    const auto [card, point] = cardInView(QStringLiteral("shopGrid_ORE"));
    ASSERT_NE(card, nullptr);
    inject("M22", "OK");
    QTest::mouseClick(card, Qt::LeftButton, {}, point);
    ASSERT_TRUE(waitUntil([&] { return topIs("confirmDialogRoute"); }));
    click(inTop<QWidget>("confirmDialogYes"));
    ASSERT_TRUE(waitUntil([&] { return top() == nullptr && callsOf("M21").size() == loads + purchase + 1; }));
    drainCellReactions();
    EXPECT_EQ(bar()->value(), position) << "purchase " << purchase;
    EXPECT_EQ(title(sections()->pinned()), QStringLiteral("Ore items"));
  }
}

}  // namespace
