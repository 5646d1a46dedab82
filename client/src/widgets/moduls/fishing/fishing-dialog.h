#pragma once

#include <QString>

#include "global_state.h"

// The inventory location that was on show before fishing began; the fish
// button goes back to it after the fishing dialog closes.
inline const CellDef<Cell<QString>> prevInventoryLocationProvider =
    simpleCell("prevInventoryLocationProvider", QString());
