// The kit's sticky list: which headers are pinned (a section's and, inside
// it, a group's) and where, a rebuild that keeps the reader's place, and a
// tap on a scrolled list that a rebuild meets while the button is down.
#include <gtest/gtest.h>

#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <memory>
#include <vector>

#include "support/wait_until.h"
#include "support/window_mouse.h"
#include "widgets/kit/picture_tile.h"
#include "widgets/kit/sticky_section_list.h"

namespace {

// One row of a test list: a header (section or group) or a card of a height.
struct StickyTestRow {
  enum class Kind { Section, Group, Card } kind;
  QString name;
  int height = StickyHeader::rowHeight;
};

StickyTestRow sectionRow(const char* name) { return {StickyTestRow::Kind::Section, QString::fromLatin1(name)}; }
StickyTestRow groupRow(const char* name) { return {StickyTestRow::Kind::Group, QString::fromLatin1(name)}; }
StickyTestRow cardRow(const char* name, int height) {
  return {StickyTestRow::Kind::Card, QString::fromLatin1(name), height};
}

// Section A (0) with groups A1 (40, its card 80–380) and A2 (380, its card
// 420–720), then section B (720, its card 760–1360).
std::vector<StickyTestRow> twoLevelRows() {
  return {sectionRow("A"),        groupRow("A1"),  cardRow("cardA1", 300), groupRow("A2"),
          cardRow("cardA2", 300), sectionRow("B"), cardRow("cardB", 600)};
}

class StickySectionListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_host = std::make_unique<QWidget>();
    m_host->resize(400, 300);
    m_list = new StickySectionList(QStringLiteral("testList"), m_host.get());
    m_list->setGeometry(m_host->rect());
    m_host->show();
    build(twoLevelRows());
    drainCellReactions();
  }

  void build(const std::vector<StickyTestRow>& rows) {
    m_list->rebuild([this, rows] {
      ++m_builds;
      for (const StickyTestRow& row : rows) addRow(row);
    });
  }
  void addRow(const StickyTestRow& row) {
    const QString name = row.name;
    switch (row.kind) {
      case StickyTestRow::Kind::Section:
        m_list->addHeader(
            name, [this, name] { m_taps << name; }, name);
        return;
      case StickyTestRow::Kind::Group:
        m_list->addGroupHeader(
            name, [this, name] { m_taps << name; }, name, 25);
        return;
      case StickyTestRow::Kind::Card:
        break;
    }
    auto* tile = new PictureTile(name, QString(), name, PictureTile::Look(), [this, name] { m_taps << name; });
    tile->setFixedHeight(row.height);
    m_list->addRow(tile);
  }
  void scrollTo(int value) {
    m_list->verticalScrollBar()->setValue(value);
    drainCellReactions();
  }
  int value() const { return m_list->verticalScrollBar()->value(); }
  // The row named `name` (not one a rebuild has taken out and not yet deleted).
  QWidget* row(const char* name) const {
    for (QWidget* widget : m_list->content()->findChildren<QWidget*>(QString::fromLatin1(name))) {
      if (!widget->isHidden()) return widget;
    }
    return nullptr;
  }
  // Where a row stands on the screen (from the list's top edge).
  int onScreen(const char* name) const { return row(name)->y() - value(); }
  // "title@y" of a pinned copy, or "-".
  static QString pin(const StickyHeader* copy) {
    return copy ? copy->title() + QLatin1Char('@') + QString::number(copy->y()) : QStringLiteral("-");
  }

  std::unique_ptr<QWidget> m_host;
  StickySectionList* m_list = nullptr;
  QStringList m_taps;
  int m_builds = 0;
};

TEST_F(StickySectionListTest, TheSectionAndTheGroupBeingReadArePinnedAndTheNextHeaderPushesThemUp) {
  const struct {
    int top;
    const char* section;
    const char* group;
  } cases[] = {
      {0, "-", "-"},            // the headers stand in the list themselves
      {10, "A@0", "A1@40"},     // both levels, one under the other
      {330, "A@0", "A1@10"},    // A2 arrives under the section's copy: A1's copy gives way
      {350, "A@0", "A2@40"},    // A2 took over
      {660, "A@-20", "A2@20"},  // section B pushes both copies up
      {800, "B@0", "-"},        // B has no groups
      {1060, "B@0", "-"},       // the bottom
  };
  for (const auto& c : cases) {
    scrollTo(c.top);
    ASSERT_EQ(value(), c.top);
    EXPECT_EQ(pin(m_list->pinned()), QString::fromLatin1(c.section)) << "at " << c.top;
    EXPECT_EQ(pin(m_list->pinnedGroup()), QString::fromLatin1(c.group)) << "at " << c.top;
  }
  // A group's copy keeps its header's indent and tap.
  scrollTo(10);
  EXPECT_EQ(m_list->pinnedGroup()->indent(), 25);
  QTest::mouseClick(m_list->pinnedGroup(), Qt::LeftButton, {}, QPoint(100, 20));
  QTest::mouseClick(m_list->pinned(), Qt::LeftButton, {}, QPoint(100, 20));
  EXPECT_EQ(m_taps, (QStringList{"A1", "A"}));
}

TEST_F(StickySectionListTest, ARebuildKeepsTheReadersPlaceAtOnce) {
  scrollTo(500);  // 80 px into card A2
  const struct {
    const char* what;
    std::vector<StickyTestRow> rows;
    const char* anchor;
    int anchorOnScreen;
  } cases[] = {
      {"the same rows", twoLevelRows(), "cardA2", -80},
      {"a row more above",
       {cardRow("new", 100), sectionRow("A"), groupRow("A1"), cardRow("cardA1", 300), groupRow("A2"),
        cardRow("cardA2", 300), sectionRow("B"), cardRow("cardB", 600)},
       "cardA2",
       -80},
      {"its group collapsed: the group's header stays where its copy was",
       {sectionRow("A"), groupRow("A1"), cardRow("cardA1", 300), groupRow("A2"), sectionRow("B"),
        cardRow("cardB", 600)},
       "A2",
       40},
      {"its group gone: what followed in view stays",
       {sectionRow("A"), groupRow("A1"), cardRow("cardA1", 300), sectionRow("B"), cardRow("cardB", 600)},
       "B",
       220},
  };
  for (const auto& c : cases) {
    build(twoLevelRows());
    scrollTo(500);
    build(c.rows);
    // No turn of the event loop: the list stands at its place at once...
    EXPECT_EQ(onScreen(c.anchor), c.anchorOnScreen) << c.what << " value " << value();
    drainCellReactions();
    // ...and stays there once Qt has done its own layout steps.
    EXPECT_EQ(onScreen(c.anchor), c.anchorOnScreen) << c.what;
  }
}

TEST_F(StickySectionListTest, ATapOnAScrolledListEndsOnItsCardWhenARebuildComesDuringThePress) {
  scrollTo(500);
  QPointer<QWidget> pressed = row("cardA2");
  const QPoint point(100, 150);  // inside card A2, 100 px below the pinned copies
  ASSERT_EQ(m_list->viewport()->childAt(point), pressed.data());
  const int builds = m_builds;
  const QPoint local = pressed->mapFrom(m_list->viewport(), point);
  WindowMouse::press(pressed, local);
  build(twoLevelRows());
  drainCellReactions();
  // The card under the button stays until the release.
  EXPECT_TRUE(m_list->rebuildWaiting());
  EXPECT_EQ(m_builds, builds);
  EXPECT_EQ(value(), 500);
  ASSERT_TRUE(pressed);
  WindowMouse::release(pressed, local);
  EXPECT_EQ(m_taps, QStringList{"cardA2"});
  ASSERT_TRUE(waitUntil([&] { return !m_list->rebuildWaiting() && !pressed; }));
  EXPECT_EQ(m_builds, builds + 1);
  EXPECT_EQ(value(), 500);
  EXPECT_EQ(m_list->viewport()->childAt(point)->objectName(), QStringLiteral("cardA2"));
}

TEST_F(StickySectionListTest, AReleaseWithoutItsPressIsNoTap) {
  auto* target = row("cardA1");
  QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(50, 50));
  auto* header = static_cast<StickyHeader*>(row("A"));
  QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(50, 20));
  EXPECT_TRUE(m_taps.isEmpty());
  QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(m_taps, QStringList{"cardA1"});
}

}  // namespace
