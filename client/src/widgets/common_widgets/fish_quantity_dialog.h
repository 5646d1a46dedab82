#pragma once

#include <QWidget>

#include "helper/completion.h"
#include "models/backend/fishing_content_data.h"
#include "models/providers/global_state.h"

namespace FishQuantity {
// The count of the release quantity dialog (its own cell of this name);
// each opening starts at 1.
inline const CellDef<Cell<qint64>> selectedItemProvider = simpleCell<qint64>("fishSelectedItemProvider", 1, true);
}  // namespace FishQuantity

// How many units of a catch entry to release, over `context`: the app string
// "release_quantity_header", the entry's picture and label and the quantity
// editor up to its quantity. Confirm closes with the field's text read as a
// whole number, or no value when it is none (an empty field); cancel and a
// tap outside with no value.
Completion showFishQuantityDialog(QWidget* context, const FishingContent& entry);
