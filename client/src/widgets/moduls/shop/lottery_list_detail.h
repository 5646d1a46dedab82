#pragma once

// The table of a draw's ticket orders: "GOLD-LOTTERY" shows the gold draw's
// record, any other section the silver draw's, under the record's picture
// and label; columns "Buy", "Qty", "Stocks included", "Price", "Actions".
// Its sell dialogs carry the draw header.

#include "widgets/moduls/shop/shop_order_table.h"

// The draw table's sort cells: the "Actions" column (4), ascending.
inline const CellDef<Cell<int>> lotteryColumnIndexProvider = simpleCell("lotteryColumnIndexProvider", 4, true);
inline const CellDef<Cell<bool>> lotteryIsAscendingProvider = simpleCell("lotteryIsAscendingProvider", true, true);

class LotteryListDetail : public ShopOrderTable {
  Q_OBJECT

 public:
  LotteryListDetail(const QString& code, const QString& section, QWidget* parent = nullptr);
};
