#pragma once

// The cells of the order book: the sort column and direction of each of its
// three tables (auto-disposed: back to the "Actions" column and ascending
// once the book is gone) and the id of the order whose Cancel or Bid was
// pressed last (for the process; a confirmed cancel puts it back to 0).

#include <QtGlobal>

#include "models/providers/global_state.h"

namespace MarketDetailCells {

// The "Actions" column, which no sort uses: no table shows an arrow at first.
inline constexpr int actionsColumn = 3;

}  // namespace MarketDetailCells

inline const CellDef<Cell<int>> faucetColumnIndexProvider =
    simpleCell("faucetColumnIndexProvider", MarketDetailCells::actionsColumn, true);
inline const CellDef<Cell<bool>> faucetIsAscendingProvider = simpleCell("faucetIsAscendingProvider", true, true);
inline const CellDef<Cell<int>> sellColumnIndexProvider =
    simpleCell("sellColumnIndexProvider", MarketDetailCells::actionsColumn, true);
inline const CellDef<Cell<bool>> sellIsAscendingProvider = simpleCell("sellIsAscendingProvider", true, true);
inline const CellDef<Cell<int>> buyColumnIndexProvider =
    simpleCell("buyColumnIndexProvider", MarketDetailCells::actionsColumn, true);
inline const CellDef<Cell<bool>> buyIsAscendingProvider = simpleCell("buyIsAscendingProvider", true, true);

// The order book's own `idProvider` (other screens have cells of that name).
inline const CellDef<Cell<qint64>> marketIdProvider = simpleCell<qint64>("marketIdProvider", 0);
