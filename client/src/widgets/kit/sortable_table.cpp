/*
 * Shows a TableModelBase in a QTableView dressed from a Look: a SortHeader draws the arrow,
 * PaddedCells insets cell text and a recoloured palette fills the rows. Sorting stays with the
 * screen: a header click only restores the arrow from the stored state and emits sortRequested,
 * and the screen answers with setSortState. Action buttons are index widgets made by makeActions
 * for the rows in view, topped up after each model reset, resize and scroll.
 */
#include "widgets/kit/sortable_table.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

#include "helper/guard.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/tooltip_bubble.h"

namespace {

// actionSpacing is the gap between buttons, actionPadding the room at both ends of the actions
// cell, and cellPadding the inset of cell text on each side.
constexpr int actionSpacing = 6;
constexpr int actionPadding = 8;
constexpr int cellPadding = 6;

// The header's look. The rows take theirs from the palette: a style sheet
// on the table would reach every button cell made as rows scroll in, and
// style-sheeted widgets are slow to make.
QString headerSheet(const SortableTable::Look& look) {
  const QString fill = look.fill.name(QColor::HexArgb);
  const QString text = look.text.name(QColor::HexArgb);
  const QFont& header = look.headerFont;
  // The three-string arg fills %1 to %3, and each later arg fills the lowest marker left (%4, then
  // %5); a font sized in points has a pixelSize() of -1, so it falls back to 16 px.
  return QStringLiteral(
             "QHeaderView { background: %1; border: none; }"
             "QHeaderView::section { background: %1; color: %2; border: none; padding: 4px 18px 4px 6px;"
             " font-family: '%3'; font-size: %4px; font-weight: %5; }")
      .arg(fill, text, header.family())
      .arg(header.pixelSize() > 0 ? header.pixelSize() : 16)
      .arg(header.bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
}

// Cells keep their text 6 px off the sides.
class PaddedCells final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Narrowing the rect moves text and decoration inward together: a 120 px cell lays out its
    // content in 108 px.
    option->rect.adjust(cellPadding, 0, -cellPadding, 0);
  }
};

// The header of the table. Qt's header draws an ascending order with the
// arrow pointing down; players read an arrow pointing up as "lowest first",
// so the drawn arrow is turned here, and only here: the header's own sort
// order still says what the table is sorted by.
class SortHeader final : public QHeaderView {
 public:
  explicit SortHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

  // The arrow drawn on `section` (none when it has none).
  QStyleOptionHeader::SortIndicator arrowOn(int section) const {
    // The -1 of an unset sort column lands here and gets no arrow.
    if (section < 0 || section >= count()) return QStyleOptionHeader::None;
    QStyleOptionHeader option;
    // Runs the override below, so the answer is the arrow actually drawn, not the header's sort
    // order.
    initStyleOptionForIndex(&option, section);
    return option.sortIndicator;
  }

 protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override {
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // Only the indicator's section carries an arrow, and only while the indicator is shown.
    if (!isSortIndicatorShown() || sortIndicatorSection() != logicalIndex) {
      option->sortIndicator = QStyleOptionHeader::None;
    } else {
      option->sortIndicator =
          sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortUp : QStyleOptionHeader::SortDown;
    }
  }
};

QPalette rowPalette(QPalette palette, const SortableTable::Look& look) {
  // AlternateBase gets the fill too, so any row tint comes only from the model's BackgroundRole.
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::AlternateBase})
    palette.setColor(role, look.fill);
  palette.setColor(QPalette::Text, look.text);
  palette.setColor(QPalette::WindowText, look.text);
  // darker(115) divides the brightness by 1.15, e.g. 230 becomes 200, so selected cells keep the
  // fill's hue.
  palette.setColor(QPalette::Highlight, look.fill.darker(115));
  palette.setColor(QPalette::HighlightedText, look.text);
  return palette;
}

}  // namespace

SortableTable::SortableTable(TableModelBase* model, const Look& look, const QString& objectName, QWidget* parent)
    : QTableView(parent), m_model(model), m_look(look), m_placeholder(new QLabel(look.placeholder, viewport())) {
  setObjectName(objectName);
  // Set before setModel so the first data() calls already see the tint.
  m_model->setOddRowTint(look.oddRowTint);
  // drawnSortArrow's cast relies on this header being a SortHeader.
  setHorizontalHeader(new SortHeader(this));
  setModel(m_model);
  setPalette(rowPalette(palette(), look));
  viewport()->setAutoFillBackground(true);
  setFrameShape(QFrame::NoFrame);
  setItemDelegate(new PaddedCells(this));
  setFont(look.cellFont);
  setShowGrid(false);
  setWordWrap(true);
  setFocusPolicy(Qt::NoFocus);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Selection is per cell, and only cells in columns the model flags selectable can be picked.
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setCornerButtonEnabled(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(look.rowHeight);
  QHeaderView* header = horizontalHeader();
  header->setObjectName(objectName + QStringLiteral("Header"));
  header->setFont(look.headerFont);
  header->setStyleSheet(headerSheet(look));
  header->setSectionsClickable(true);
  header->setHighlightSections(false);
  header->setSortIndicatorShown(false);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setMinimumSectionSize(20);
  // A positive fixed width is kept, the other columns stretch to share what is left; if several
  // columns lack text, the last one holds the buttons.
  for (int column = 0; column < m_model->columnCount(); ++column) {
    if (m_model->isActionColumn(column)) m_actionColumn = column;
    const int width = m_model->fixedWidth(column);
    if (width > 0) {
      header->setSectionResizeMode(column, QHeaderView::Fixed);
      header->resizeSection(column, width);
    } else {
      header->setSectionResizeMode(column, QHeaderView::Stretch);
    }
  }
  connect(header, &QHeaderView::sectionClicked, this,
          [this](int column) { guarded("table sort", [&] { headerClicked(column); }); });
  // After a reset the placeholder and the buttons of the rows in view are reworked for the new
  // rows.
  connect(m_model, &QAbstractItemModel::modelReset, this, [this] { guarded("table rows", [&] { rowsReset(); }); });

  m_placeholder->setObjectName(objectName + QStringLiteral("Placeholder"));
  m_placeholder->setTextFormat(Qt::PlainText);
  m_placeholder->setAlignment(Qt::AlignCenter);
  QFont italic = look.cellFont;
  italic.setItalic(true);
  m_placeholder->setFont(look.placeholderFont.value_or(italic));
  m_placeholder->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(look.text.name()));
  // placePlaceholder centres this box, e.g. in a 400 × 300 viewport at (150, 125).
  m_placeholder->setFixedSize(100, 50);
  m_placeholder->setWordWrap(true);
  // Needed once by hand, since no modelReset fires for rows the model already holds.
  rowsReset();
}

void SortableTable::setRowActions(std::function<std::vector<RowAction>(int row)> actions) {
  m_actions = std::move(actions);
  // Rows that already have a button cell keep it.
  rowsReset();
}

void SortableTable::setSortState(int column, bool ascending) {
  m_sortColumn = column;
  m_ascending = ascending;
  QHeaderView* header = horizontalHeader();
  // isSortable is false for any column outside the model, so -1 hides the arrow too.
  const bool shown = m_model->isSortable(column);
  // m_sortColumn keeps the column even when no arrow shows, so the next click still computes its
  // direction against it.
  header->setSortIndicatorShown(shown);
  // An unsortable column takes no arrow: the indicator moves off the table.
  header->setSortIndicator(shown ? column : -1, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool SortableTable::sortArrowShown() const {
  return horizontalHeader()->isSortIndicatorShown() && horizontalHeader()->sortIndicatorSection() == m_sortColumn;
}

QStyleOptionHeader::SortIndicator SortableTable::drawnSortArrow() const {
  // The cast holds because the constructor installed a SortHeader.
  return static_cast<const SortHeader*>(horizontalHeader())->arrowOn(m_sortColumn);
}

void SortableTable::headerClicked(int column) {
  // The header moves its own indicator on a click; the table shows what the
  // screen's cells say instead.
  setSortState(m_sortColumn, m_ascending);
  // The arrow is restored before this check, so a click on an unsortable column changes nothing.
  if (!m_model->isSortable(column)) return;
  // Example: sorted by column 2 ascending, a click on 2 asks for (2, false) and a click on 3 for
  // (3, true); m_sortColumn changes only when the screen calls setSortState.
  Q_EMIT sortRequested(column, column == m_sortColumn ? !m_ascending : true);
}

void SortableTable::rowsReset() {
  m_placeholder->setVisible(!m_look.placeholder.isEmpty() && m_model->rowCount() == 0);
  placePlaceholder();
  fillVisibleActions();
}

void SortableTable::fillVisibleActions() {
  // Nothing to make before setRowActions or when no column lacks text.
  if (!m_actions || m_actionColumn < 0) return;
  const int rows = m_model->rowCount();
  if (rows == 0) return;
  int first = rowAt(0);
  int last = rowAt(viewport()->height() - 1);
  if (first < 0) first = 0;
  // rowAt gives -1 where no row lies, so when the viewport's bottom is below the last row, the
  // last row in view is estimated: first 10, a 200 px viewport, rowHeight 44 and 100 rows give
  // min(99, 10 + 4 + 1) = 15.
  if (last < 0) last = std::min(rows - 1, first + viewport()->height() / std::max(1, m_look.rowHeight) + 1);
  for (int row = first; row <= last && row < rows; ++row) {
    const QModelIndex index = m_model->index(row, m_actionColumn);
    // Rows that already have buttons are skipped, so scrolling back and forth makes each cell
    // once.
    if (indexWidget(index)) continue;
    setIndexWidget(index, makeActions(row));
  }
}

QWidget* SortableTable::makeActions(int row) {
  auto* cell = new QWidget;
  // The row's fill and odd-row tint show through behind the buttons.
  cell->setAttribute(Qt::WA_TranslucentBackground);
  auto* line = new QHBoxLayout(cell);
  line->setContentsMargins(actionPadding, 0, actionPadding, 0);
  line->setSpacing(actionSpacing);
  // The actions are asked for anew per row; the returned vector is a temporary, so moving each
  // onTap out of it is harmless.
  for (RowAction& action : m_actions(row)) {
    auto* button = new ImageButton(action.image, m_look.actionButtonWidth, action.name, cell);
    TooltipBubble::attach(button, action.tooltip);
    // With the button as context, the connection and its captured callback end when the button is
    // destroyed.
    connect(button, &QAbstractButton::clicked, button, [tap = std::move(action.onTap)] {
      guarded("table action", [&] {
        if (tap) tap();
      });
    });
    line->addWidget(button);
  }
  line->addStretch(1);
  return cell;
}

void SortableTable::placePlaceholder() {
  const QSize area = viewport()->size();
  m_placeholder->move((area.width() - m_placeholder->width()) / 2, (area.height() - m_placeholder->height()) / 2);
}

void SortableTable::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  placePlaceholder();
  fillVisibleActions();
}

void SortableTable::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  fillVisibleActions();
}

void SortableTable::keyPressEvent(QKeyEvent* event) {
  // Every key but Copy goes to the base class; Copy is consumed here.
  if (event != QKeySequence::Copy) return QTableView::keyPressEvent(event);
  QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
  // QModelIndex orders by row, then column, so the text follows reading order whatever order the
  // cells were selected in.
  std::sort(selected.begin(), selected.end());
  QStringList texts;
  for (const QModelIndex& index : selected) texts << index.data(Qt::DisplayRole).toString();
  // Rows are joined with tabs too: "A" in row 0 and "B" in row 1 give "A\tB"; an empty selection
  // leaves the clipboard alone.
  if (!texts.isEmpty()) QApplication::clipboard()->setText(texts.join(QLatin1Char('\t')));
}
