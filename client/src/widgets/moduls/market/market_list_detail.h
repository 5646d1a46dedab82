#pragma once

// The order book of one asset at one location, pushed on the market page's
// own navigator once the asset's orders are loaded: a header (back button,
// the asset's picture and label) over up to three tables side by side:
// "Faucet" (a "FAUCET" book: the faucet's standing orders), or "Sell" (buy
// offers the player can sell into, light green, "Create new offer" on its
// corner) and "Buy" (listings the player can buy, amber, "Create new buy").
// Each row shows the date, quantity and price and the buttons Info and Bid,
// or Info and Cancel on the player's own orders. A header click sorts its
// table: the sorted orders go back to the holder, so the order lasts until
// the next load.
//
// It redraws when the market view, the orders, the preferences or one of
// its sort cells changes; the inventory is read at each redraw, not watched.
// At each loop answer the orders that have left the market since (the
// traders withdraw and take orders) leave its tables.

#include <QLabel>
#include <QString>
#include <QWidget>

#include <memory>

#include "models/backend/inventory_content_data.h"
#include "models/backend/market_items.h"
#include "widgets/kit/sortable_table.h"
#include "widgets/moduls/market/market_detail_actions.h"

class DetailHeader;
class ImageButton;

class MarketListDetail : public QWidget {
  Q_OBJECT

 public:
  // `type` is the overview section the asset was opened from: "OTHER" (the
  // free market) or "FAUCET".
  MarketListDetail(const QString& code, const QString& location, const QString& type, QWidget* parent = nullptr);
  ~MarketListDetail() override;

  QString code() const { return m_code; }
  QString location() const { return m_location; }
  QString type() const { return m_type; }

  // The sort action of every sortable header (see MarketDetailActions).
  void sortTable(int columnIndex, bool ascending, const QString& type);
  // The table listing orders of `rowType` ("FAUCET", "TOKEN-BUY" or
  // "TOKEN-SELL"); null when this book does not show it.
  SortableTable* table(const QString& rowType) const;
  // Builds the page from the cells now.
  void refresh();

 Q_SIGNALS:
  // The back button: the market view of `location` has been loaded again;
  // the market page pops this book off its navigator.
  void backRequested();

 private:
  struct Pane;
  Pane* makePane(MarketDetailActions::OrderTable table);
  std::vector<RowAction> rowActions(MarketDetailActions::OrderTable table, int row);
  void goBack();

  QString m_code;
  QString m_location;
  QString m_type;
  // The header's picture and label as the last build found them.
  QString m_image;
  QString m_label;
  Shared<InventoryContent> m_inventory;
  DetailHeader* m_header;
  std::vector<std::unique_ptr<Pane>> m_panes;
  ImageButton* m_createBuy = nullptr;
};
