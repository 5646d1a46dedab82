/*
 * Shows the won assets in a scrolling SpoilsGrid inside a 500 x 425 card. The grid is a
 * height-for-width widget: its column count and cell size come from its current width, and its
 * resizeEvent places each BattleSpoilsItem by hand. Because the scroll area resizes the grid to
 * its own width, the rows decide how far the area scrolls.
 */
#include "widgets/common_widgets/battle_spoils_dialog.h"

#include <QScrollArea>

#include <algorithm>
#include <cmath>

#include "widgets/common_widgets/battle_spoils_item.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/shell_strings.h"

namespace {

inline constexpr int widestCell = 140;
inline constexpr int cellGap = 10;

// The won assets in rows: as many columns as cells of at most 140 px fit,
// each cell 5 wide to 3 high.
class SpoilsGrid : public QWidget {
 public:
  explicit SpoilsGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("battleSpoilsGrid"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }
  void add(BattleSpoilsItem* item) { m_items.push_back(item); }

  bool hasHeightForWidth() const override { return true; }
  // Rows round up. At width 440 there are 3 columns of 84-high cells, so 7 items make 3 rows and 3
  // * 84 + 2 * 10 = 272 px; no items give 0.
  int heightForWidth(int width) const override {
    const Shape shape = shapeFor(width);
    const int rows = (static_cast<int>(m_items.size()) + shape.columns - 1) / shape.columns;
    return rows == 0 ? 0 : rows * shape.cell.height() + (rows - 1) * cellGap;
  }
  QSize sizeHint() const override { return QSize(widestCell, heightForWidth(widestCell)); }

 protected:
  // Item i goes to row i / columns and column i % columns, filling left to right, then down.
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    const Shape shape = shapeFor(width());
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
      const int row = i / shape.columns;
      const int column = i % shape.columns;
      m_items[static_cast<std::size_t>(i)]->setGeometry(
          QRect(QPoint(column * (shape.cell.width() + cellGap), row * (shape.cell.height() + cellGap)), shape.cell));
    }
  }

 private:
  struct Shape {
    int columns;
    QSize cell;
  };
  // Columns are the width divided by 150, rounded up, with at least one. Width 440 gives
  // ceil(2.93) = 3 columns of (440 - 20) / 3 = 140 px, each 140 * 3 / 5 = 84 high. The cell width
  // is never below 1, even at width 0.
  static Shape shapeFor(int width) {
    const int columns = std::max(1, static_cast<int>(std::ceil(double(width) / (widestCell + cellGap))));
    const int cellWidth = std::max(1, (width - (columns - 1) * cellGap) / columns);
    return Shape{columns, QSize(cellWidth, cellWidth * 3 / 5)};
  }

  std::vector<BattleSpoilsItem*> m_items;
};

}  // namespace

Completion showBattleSpoilsDialog(QWidget* context, const SharedList<CombatSpoilAsset>& spoils, bool won) {
  auto* frame = new DialogFrame(QSize(500, 425), QMargins(0, 8, 10, 0), QMargins(20, 20, 20, 25),
                                QStringLiteral("battleSpoilsDialog"));
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn(10);
  column->addWidget(DialogCard::makeHeader(
      appString(won ? QStringLiteral("battle_spoils_win") : QStringLiteral("battle_spoils_loose")),
      QStringLiteral("battleSpoilsHeader"), card));
  auto* scroller = new QScrollArea(card);
  scroller->setObjectName(QStringLiteral("battleSpoilsScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  // The grid takes the viewport's width; horizontal scrolling is off, so only the height scrolls.
  scroller->setWidgetResizable(true);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // An unfilled viewport lets the white card show through.
  scroller->viewport()->setAutoFillBackground(false);
  auto* grid = new SpoilsGrid(scroller);
  // A null list iterates over this empty vector and adds no items.
  const std::vector<CombatSpoilAsset> none;
  for (const CombatSpoilAsset& spoil : spoils ? *spoils : none)
    grid->add(new BattleSpoilsItem(spoil.assetLabel.value_or(QString()), spoil.assetImage.value_or(QString()),
                                   static_cast<int>(spoil.quantity.value_or(0)),
                                   static_cast<int>(spoil.assetTier.value_or(0)), grid));
  scroller->setWidget(grid);
  grid->setAutoFillBackground(false);  // the card shows through (setWidget turned it on)
  column->addWidget(scroller, 1);
  ImageButton* cross = frame->addCornerCross(40, 8, 10, QStringLiteral("battleSpoilsClose"));
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("battleSpoilsDialog"));
  if (route) QObject::connect(cross, &QAbstractButton::clicked, route, [route] { route->close(); });
  return DialogRoute::completionOf(route);
}
