#pragma once

// The one sortable data table of the order books, the draw and stock tables
// and the wallet's transactions: a fixed header row over rows that scroll,
// drawn from a table model over the screen's records.
//
// Who sorts: the table never reorders anything itself. A click on a sortable
// header emits `sortRequested(column, ascending)`, ascending when the column
// is not the current sort column, else the reverse of the current direction.
// The screen runs its own sort action (it writes its sort cells and stores
// the sorted rows back in the cell that holds them), then hands the table the
// new rows and the sort state read from its cells (`setSortState`). The arrow
// shows on the current column only while that column is sortable, so a table
// whose sort cell points at its actions column shows no arrow.
//
// Look: one fill and text colour for header and rows, optional tint of the
// odd rows (the second, the fourth, ...), an optional placeholder text in the
// middle while there are no rows, and per row a few picture buttons in the
// actions column. Those buttons are made only for the rows in view, as they
// scroll into view, so a table of thousands of rows opens at once; each is
// named as the screen says, so tests find them with `findChild`.
//
// Usage:
//   auto* model = new RecordTableModel<MarketItems>(columns, parent);
//   auto* table = new SortableTable(model, look, "buyTable", parent);
//   table->setRowActions([](int row) { return std::vector<RowAction>{...}; });
//   connect(table, &SortableTable::sortRequested, ...);
//   model->setRows(list); table->setSortState(column, ascending);

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QString>
#include <QStyleOptionHeader>
#include <QTableView>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// One column of a table: its header text and how a row shows in it. Made
// with its header and text, then adjusted:
//   TableColumn<Order>("Price", priceText).aligned(Qt::AlignRight | Qt::AlignVCenter)
//   TableColumn<Order>("Actions").unsortable().fixedWidth(80)
template <class Row>
struct TableColumn {
  using Text = std::function<QString(const Row&)>;

  explicit TableColumn(QString header, Text text = {}) : header(std::move(header)), text(std::move(text)) {}

  TableColumn& aligned(Qt::Alignment value) {
    alignment = value;
    return *this;
  }
  TableColumn& unsortable() {
    sortable = false;
    return *this;
  }
  TableColumn& fixedWidth(int pixels) {
    width = pixels;
    return *this;
  }
  TableColumn& selectableText() {
    selectable = true;
    return *this;
  }
  TableColumn& decorated(std::function<QIcon(const Row&)> picture) {
    decoration = std::move(picture);
    return *this;
  }

  QString header;
  // The cell's text; none for the actions column, which holds the buttons.
  Text text;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  // Whether a click on the header asks for a sort by this column.
  bool sortable = true;
  // A fixed width in pixels; 0 shares the free width with the other 0 columns.
  int width = 0;
  // Whether the player can select the cell and copy its text (Ctrl+C).
  bool selectable = false;
  // An optional picture drawn before the text.
  std::function<QIcon(const Row&)> decoration;
};

// What every row model tells the table beyond Qt's own roles.
class TableModelBase : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  virtual bool isSortable(int column) const = 0;
  // Whether `column` holds the row buttons (no text of its own).
  virtual bool isActionColumn(int column) const = 0;
  virtual int fixedWidth(int column) const = 0;
  // The fill of the odd rows; invalid for none.
  void setOddRowTint(QColor tint) { m_tint = tint; }
  QColor oddRowTint() const { return m_tint; }

 private:
  QColor m_tint;
};

// The model of one table over a list of records held elsewhere (shared, not
// copied): one row per record, in the list's order.
template <class Row>
class RecordTableModel final : public TableModelBase {
 public:
  using Rows = std::shared_ptr<const std::vector<Row>>;

  explicit RecordTableModel(std::vector<TableColumn<Row>> columns, QObject* parent = nullptr)
      : TableModelBase(parent), m_columns(std::move(columns)) {}

  // Shows `rows` (none: no rows) from now on.
  void setRows(Rows rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
  }
  const Rows& rows() const { return m_rows; }
  // The record of `row`; only for 0 <= row < rowCount().
  const Row& at(int row) const { return (*m_rows)[static_cast<size_t>(row)]; }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() || !m_rows ? 0 : static_cast<int>(m_rows->size());
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TableColumn<Row>& column = m_columns[static_cast<size_t>(index.column())];
    switch (role) {
      case Qt::DisplayRole:
        return column.text ? column.text(at(index.row())) : QString();
      case Qt::DecorationRole:
        return column.decoration ? QVariant(column.decoration(at(index.row()))) : QVariant();
      case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment);
      case Qt::BackgroundRole:
        return oddRowTint().isValid() && index.row() % 2 == 1 ? QVariant(oddRowTint()) : QVariant();
      default:
        return {};
    }
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return m_columns[static_cast<size_t>(section)].header;
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(m_columns[static_cast<size_t>(section)].alignment);
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    if (!index.isValid()) return Qt::NoItemFlags;
    return m_columns[static_cast<size_t>(index.column())].selectable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable
                                                                     : Qt::ItemIsEnabled;
  }

  bool isSortable(int column) const override { return valid(column) && col(column).sortable; }
  bool isActionColumn(int column) const override { return valid(column) && !col(column).text; }
  int fixedWidth(int column) const override { return valid(column) ? col(column).width : 0; }

 private:
  bool valid(int column) const { return column >= 0 && column < columnCount(); }
  const TableColumn<Row>& col(int column) const { return m_columns[static_cast<size_t>(column)]; }

  std::vector<TableColumn<Row>> m_columns;
  Rows m_rows;
};

// One picture button of a row's actions cell.
struct RowAction {
  QString name;     // the button's object name
  QString tooltip;  // shown on hover ("Info", "Bid", ...)
  QString image;    // resource path of its picture
  std::function<void()> onTap;
};

class SortableTable : public QTableView {
  Q_OBJECT

 public:
  struct Look {
    QColor fill = Qt::white;
    QColor text = Qt::black;
    QColor oddRowTint;  // invalid: rows are not tinted
    QFont headerFont;   // bold, larger
    QFont cellFont;
    QString placeholder;  // shown while there are no rows; "" for none
    std::optional<QFont> placeholderFont;  // the cell font in italics when not given
    int rowHeight = 44;   // room for a date on two lines
    int actionButtonWidth = 30;
  };

  // The table shows `model` (which it does not own) in `look`.
  SortableTable(TableModelBase* model, const Look& look, const QString& objectName, QWidget* parent = nullptr);

  // The buttons of each row's actions cell, asked for as the row comes into view.
  void setRowActions(std::function<std::vector<RowAction>(int row)> actions);

  // The current sort column and direction as the screen's sort cells hold
  // them; the arrow shows only on a sortable column.
  void setSortState(int column, bool ascending);
  int sortColumn() const { return m_sortColumn; }
  bool sortAscending() const { return m_ascending; }
  // Whether the arrow shows (on `sortColumn()`).
  bool sortArrowShown() const;
  // The arrow as drawn on `sortColumn()`: pointing up (SortUp) while
  // ascending, down while descending, None while it does not show.
  QStyleOptionHeader::SortIndicator drawnSortArrow() const;

  // The placeholder label (shown while the model has no rows).
  QLabel* placeholder() const { return m_placeholder; }

 Q_SIGNALS:
  // A sortable header was clicked: sort by `column`, ascending or not.
  void sortRequested(int column, bool ascending);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void headerClicked(int column);
  void rowsReset();
  // Makes the action buttons of the rows in view that have none yet.
  void fillVisibleActions();
  void placePlaceholder();
  QWidget* makeActions(int row);

  TableModelBase* m_model;
  Look m_look;
  std::function<std::vector<RowAction>(int row)> m_actions;
  int m_actionColumn = -1;
  int m_sortColumn = -1;
  bool m_ascending = true;
  QLabel* m_placeholder;
};
