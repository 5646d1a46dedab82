// The sortable table of the kit: who sorts (the screen, through
// sortRequested), the arrow, the odd-row tint, the empty placeholder and the
// row buttons made as rows come into view.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

#include "support/shell_window.h"
#include "support/table_clicks.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/sortable_table.h"

namespace {

// One record of the test table; row i of orders(n) carries id i + 1 and price 1000 - i, so the ids
// start at 1 and the prices fall by one per row.
struct Order {
  qint64 id;
  qint64 price;
};

using Orders = std::shared_ptr<const std::vector<Order>>;

// Three columns: Id and a right-aligned Price, both with a cell text function, and Actions with no
// cell text that cannot be sorted, at a fixed 80 px, which holds the row buttons.
std::vector<TableColumn<Order>> columns() {
  using Column = TableColumn<Order>;
  return {
      Column(QStringLiteral("Id"), [](const Order& o) { return QString::number(o.id); }),
      Column(QStringLiteral("Price"), [](const Order& o) { return QString::number(o.price); }).aligned(Qt::AlignRight),
      Column(QStringLiteral("Actions")).unsortable().fixedWidth(80)};
}

// orders(3) gives ids 1, 2, 3 with prices 1000, 999, 998.
Orders orders(int n) {
  auto list = std::make_shared<std::vector<Order>>();
  for (int i = 0; i < n; ++i) list->push_back({i + 1, 1000 - i});
  return list;
}

// The host widget is the Qt parent of both the model and the table, so resetting m_host after each
// test deletes them with it.
class SortableTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_host = std::make_unique<QWidget>();
    m_host->resize(600, 400);
    m_model = new RecordTableModel<Order>(columns(), m_host.get());
    SortableTable::Look look;
    look.oddRowTint = QColor(0xFFFCCD63u);
    look.placeholder = QStringLiteral("No entries");
    m_table = new SortableTable(m_model, look, QStringLiteral("testTable"), m_host.get());
    m_table->resize(600, 400);
    // Each row gets one Info button whose object name carries the row's id, for example
    // tableInfo_1, so the tests can find it; a tap records that id in m_tapped.
    m_table->setRowActions([this](int row) {
      const qint64 id = m_model->at(row).id;
      return std::vector<RowAction>{{QStringLiteral("tableInfo_") + QString::number(id), QStringLiteral("Info"),
                                     QStringLiteral("assets/buttons/information-i.png"),
                                     [this, id] { m_tapped << id; }}};
    });
    // The sort state starts on the unsortable Actions column, so the first test begins with no
    // arrow drawn.
    m_table->setSortState(2, true);
    m_host->show();
  }
  void clickHeader(int column) { clickTableHeader(m_table, column); }

  std::unique_ptr<QWidget> m_host;
  RecordTableModel<Order>* m_model = nullptr;
  SortableTable* m_table = nullptr;
  QList<qint64> m_tapped;
};

// The table only asks for a sort through sortRequested(column, ascending); the arrow changes only
// when the screen calls setSortState.
TEST_F(SortableTableTest, HeaderClicksAskTheScreenToSortAndShowOnlyWhatItsCellsSay) {
  m_model->setRows(orders(3));
  QSignalSpy asked(m_table, &SortableTable::sortRequested);
  EXPECT_FALSE(m_table->sortArrowShown());  // the sort cell points at Actions

  clickHeader(2);  // Actions: nothing
  EXPECT_EQ(asked.count(), 0);
  EXPECT_FALSE(m_table->sortArrowShown());

  // The click is on a column other than the sorted one, so the request is ascending.
  clickHeader(1);  // a new column: ascending, but no arrow until the screen says so
  ASSERT_EQ(asked.count(), 1);
  EXPECT_EQ(asked.at(0).at(0).toInt(), 1);
  EXPECT_TRUE(asked.at(0).at(1).toBool());
  EXPECT_FALSE(m_table->sortArrowShown());

  m_table->setSortState(1, true);
  EXPECT_TRUE(m_table->sortArrowShown());
  EXPECT_EQ(m_table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
  EXPECT_EQ(m_table->drawnSortArrow(), QStyleOptionHeader::SortUp);
  // While the table stands ascending on Price, the request is for descending, but the header keeps
  // the ascending arrow until setSortState says otherwise.
  clickHeader(1);  // the same column: reversed
  ASSERT_EQ(asked.count(), 2);
  EXPECT_FALSE(asked.at(1).at(1).toBool());
  EXPECT_EQ(m_table->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
  EXPECT_EQ(m_table->drawnSortArrow(), QStyleOptionHeader::SortUp);

  // Moving to another column asks for ascending again, whatever the previous order was.
  clickHeader(0);
  ASSERT_EQ(asked.count(), 3);
  EXPECT_TRUE(asked.at(2).at(1).toBool());
}

// Lowest first shows the arrow pointing up, highest first pointing down,
// while the header's own order still says which of the two it is.
TEST_F(SortableTableTest, TheArrowPointsUpWhileAscendingAndDownWhileDescending) {
  m_model->setRows(orders(3));
  // One expected outcome: the requested column and order, the header's Qt order, and the arrow the
  // table draws.
  struct Case {
    int column;
    bool ascending;
    Qt::SortOrder order;
    QStyleOptionHeader::SortIndicator drawn;
  };
  for (const Case& c : {Case{1, true, Qt::AscendingOrder, QStyleOptionHeader::SortUp},
                        Case{1, false, Qt::DescendingOrder, QStyleOptionHeader::SortDown},
                        Case{0, true, Qt::AscendingOrder, QStyleOptionHeader::SortUp},
                        Case{0, false, Qt::DescendingOrder, QStyleOptionHeader::SortDown}}) {
    m_table->setSortState(c.column, c.ascending);
    EXPECT_EQ(m_table->sortAscending(), c.ascending);
    EXPECT_EQ(m_table->horizontalHeader()->sortIndicatorOrder(), c.order);
    EXPECT_EQ(m_table->drawnSortArrow(), c.drawn) << c.column << " " << c.ascending;
  }
  m_table->setSortState(2, false);  // the actions column: no arrow at all
  EXPECT_EQ(m_table->drawnSortArrow(), QStyleOptionHeader::None);
  m_table->grab();  // the header paints with the turned arrow without fault
}

TEST_F(SortableTableTest, TintsOddRowsAndShowsThePlaceholderOnlyWithoutRows) {
  // A null row list counts as no rows, so the placeholder with the Look's text is visible.
  m_model->setRows(nullptr);
  EXPECT_TRUE(m_table->placeholder()->isVisible());
  EXPECT_EQ(m_table->placeholder()->text(), QStringLiteral("No entries"));
  m_model->setRows(orders(3));
  EXPECT_FALSE(m_table->placeholder()->isVisible());
  // Only odd rows carry a BackgroundRole colour; even rows give an invalid QVariant and keep the
  // view's own background.
  const auto tint = [&](int row) { return m_model->index(row, 0).data(Qt::BackgroundRole); };
  EXPECT_FALSE(tint(0).isValid());
  EXPECT_EQ(tint(1).value<QColor>(), QColor(0xFFFCCD63u));
  EXPECT_FALSE(tint(2).isValid());
  // Row 1 of orders(3) has price 1000 - 1 = 999.
  EXPECT_EQ(m_model->index(1, 1).data().toString(), QStringLiteral("999"));
}

TEST_F(SortableTableTest, MakesRowButtonsAsRowsComeIntoView) {
  // Buttons exist only for rows in view: with 1000 rows, row 1 has its button and row 1000 has
  // none yet.
  m_model->setRows(orders(1000));
  auto* first = m_table->findChild<ImageButton*>(QStringLiteral("tableInfo_1"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(m_table->findChild<ImageButton*>(QStringLiteral("tableInfo_1000")), nullptr);
  QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
  EXPECT_EQ(m_tapped, QList<qint64>{1});

  // After scrolling to the end, row 1000 has its button, yet fewer than 100 buttons exist in all,
  // so buttons are not made for every row passed on the way.
  m_table->scrollToBottom();
  EXPECT_NE(m_table->findChild<ImageButton*>(QStringLiteral("tableInfo_1000")), nullptr);
  EXPECT_LT(m_table->findChildren<ImageButton*>().size(), 100);
}

}  // namespace
