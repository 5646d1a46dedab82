#pragma once

#include <QString>
#include <QWidget>

#include "models/providers/global_state.h"
#include "helper/completion.h"
#include "models/backend/fishing_content_data.h"

// The inventory location that was on show before fishing began; the fish
// button goes back to it after the fishing dialog closes.
inline const CellDef<Cell<QString>> prevInventoryLocationProvider =
    simpleCell("prevInventoryLocationProvider", QString());

// The catch of one fishing session over `context`, where the player keeps or
// releases each catch; a tap outside does not close it. Before it shows, the
// location of the inventory on show goes to `prevInventoryLocationProvider`
// and the inventory of the home city is loaded. Never waits: its completion
// finishes when the dialog has closed.
// Interim form: lists the catches and closes with "Close".
Completion showFishingDialog(QWidget* context, const SharedList<FishingContent>& catches);
