#pragma once

// The cells of the wallet page and its transfer dialogs. Each is auto-disposed:
// the page's list holds the sort and token-choice cells while it shows, the
// transfer dialogs hold the count and amount cells while they are open, and
// the next holder starts again from the initial value.

#include <QString>

#include <optional>

#include "models/providers/global_state.h"

// The column that shows the sort arrow (2, "Date") and its direction.
inline const CellDef<Cell<int>> walletColumnIndexProvider = simpleCell("columnIndexProvider", 2, true);
inline const CellDef<Cell<bool>> walletIsAscendingProvider = simpleCell("isAscendingProvider", false, true);
// The `tokenId` picked in the token options dialog, until its transfer ends.
inline const CellDef<Cell<std::optional<QString>>> selectedTokenProvider =
    simpleCell("selectedTokenProvider", std::optional<QString>(), true);
// The token quantity to send; each opening of the token transfer dialog starts at 1.
inline const CellDef<Cell<qint64>> tokenCountProvider = simpleCell<qint64>("tokenCountProvider", 1, true);
// The satoshi a coin transfer sends; each opening of its dialog starts at 0.
inline const CellDef<Cell<qint64>> selectedAmountProvider = simpleCell<qint64>("selectedAmountProvider", 0, true);
