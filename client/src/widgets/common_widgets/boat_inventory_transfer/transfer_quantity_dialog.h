#pragma once

#include <QWidget>

#include "helper/completion.h"
#include "models/backend/inventory_content_data.h"
#include "models/providers/global_state.h"

// The count chosen in the transfer quantity dialog; each opening starts at 1.
inline const CellDef<Cell<qint64>> selectedTransferQtyProvider =
    simpleCell<qint64>("selectedTransferQtyProvider", 1, true);

// How many units of `item` to move, over `context` (the root navigator's
// page when null): the app string "inventory_transfer_quantity", the item's
// picture and label and the quantity editor up to its quantity. Confirm
// closes with the count (an integer, 0 included); cancel and a tap outside
// with no value.
Completion showTransferQuantityDialog(QWidget* context, const Item& item);
