#pragma once

// The table of the stock orders: the stocks' record under the fixed picture
// "constructs/08-share.png" and the title "Stocks"; columns "Buy", "Qty",
// "Price", "Actions".

#include "widgets/moduls/shop/shop_order_table.h"

// The stock table's sort cells: the "Actions" column (3), ascending.
inline const CellDef<Cell<int>> stockSortColumnIndex = simpleCell("stockSortColumnIndex", 3, true);
inline const CellDef<Cell<bool>> stockIsAscendingProvider = simpleCell("stockIsAscendingProvider", true, true);

class StockListDetail : public ShopOrderTable {
  Q_OBJECT

 public:
  StockListDetail(const QString& code, const QString& section, QWidget* parent = nullptr);
};
