#pragma once

// The table of a draw's ticket orders or of the stock orders, pushed on the
// shop page's own navigator from its card: a header (back button, picture,
// title) over one amber table, odd rows tinted, one row per order of the
// record in the record's order, each with the date, the quantity, (for draws)
// the stocks included, the price and the buttons Info and Bid. It loads
// nothing: the shop button loaded the records. A header click sorts the
// record's orders in its cell, so the order lasts until the next load; the
// sort cells go back to "Actions" (no arrow) when the table is gone.
//
// Bid accepts the order, opens the sell dialog and, once the deal is
// confirmed, says "Transaction complete" and drops the order from the record.
// Info hands the order's card to whoever shows the shop bar
// (`infoRequested`). It redraws when its record, the preferences or a sort
// cell changes. `LotteryListDetail` and `StockListDetail` are its two forms.

#include <QLabel>
#include <QString>
#include <QWidget>

#include <memory>

#include "models/backend/shop_market_items.h"
#include "models/providers/global_state.h"
#include "models/providers/info_bar_holders.h"
#include "widgets/kit/sortable_table.h"

class DetailHeader;

class ShopOrderTable : public QWidget {
  Q_OBJECT

 public:
  // What tells the two forms apart.
  struct Form {
    QString name;  // object names: name + "Table", name + "TableInfo_" + id, ...
    bool drawFlag = false;
    // The record's cell: one of the draws' or the stocks'.
    std::function<const Shared<ShopMarketItems>&()> record;
    std::function<void(Shared<ShopMarketItems>)> replaceRecord;
    QString fixedPicture;  // "" takes the record's picture
    QString fixedTitle;    // "" takes the record's label
    bool stocksColumn = false;
    const CellDef<Cell<int>>* sortColumn = nullptr;
    const CellDef<Cell<bool>>* sortAscending = nullptr;
  };

  ShopOrderTable(Form form, QWidget* parent = nullptr);
  ~ShopOrderTable() override;

  // Sorts the record's orders by the sortable column `columnIndex`.
  void sortTable(int columnIndex, bool ascending);
  SortableTable* table() const { return m_table; }
  // Builds the page from the cells now.
  void refresh();

 Q_SIGNALS:
  // The back button: the shop page pops this table off its navigator.
  void backRequested();
  // Info on a row: the order's card for the shop's information bar
  // (`openedFromShop` set, a sell order).
  void infoRequested(const MarketInfoBarItem& card);

 private:
  std::vector<RowAction> rowActions(int row);
  void accept(qint64 id);
  // The sort key of column `columnIndex`, none for the actions column.
  const OptInt MarketOrder::*sortKey(int columnIndex) const;

  Form m_form;
  QString m_image;
  QString m_label;
  RecordTableModel<ShopMarketItem>* m_model;
  SortableTable* m_table;
  DetailHeader* m_header;
  std::shared_ptr<Cell<int>> m_column;
  std::shared_ptr<Cell<bool>> m_ascending;
};
