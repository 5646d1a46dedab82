#pragma once

// The wallet page's list: the table of the transactions of
// `walletDataProvider` (direction, shortened hash, date, type, value, token,
// token quantity, and per row "Info" and "Open in browser"), a divider and
// the bar of the four commands: "Reinitialize wallet" at the start, then
// "Token transfer", "Coin transfer" and "Wallet address" at the end.
//
// A header tap sorts the view's transactions (`WalletActions::sortTable`);
// the arrow starts on "Date", descending, over the list as it came. Without
// transactions the table shows the app string "empty_table_header" and
// takes a quarter of the height. It redraws when the view, a sort cell or
// `showSatoshi` changes.

#include <QWidget>

#include <memory>
#include <optional>

#include "models/backend/wallet_data.h"
#include "models/providers/cell.h"

template <class Row>
class RecordTableModel;
class SortableTable;
class QVBoxLayout;

class WalletList : public QWidget {
  Q_OBJECT

 public:
  explicit WalletList(QWidget* parent = nullptr);

  SortableTable* table() const { return m_table; }
  // Shows the cells' rows and sort state now.
  void refresh();

 private:
  RecordTableModel<Transaction>* m_model;
  SortableTable* m_table;
  QVBoxLayout* m_column;
  QWidget* m_gap;
};
