#pragma once

// The control center's boat filter: "All", "Anchored" or "On route" (the
// texts of `BoatFilter`). The control-center dialog's filter choice writes
// it and the boat grid reads it. It is auto-disposed: it lives while a
// screen that acquired it lives, so each new opening starts from "All".

#include <QString>

#include "global_state.h"

inline const CellDef<Cell<QString>> selectedFilterProvider =
    simpleCell("selectedFilterProvider", QStringLiteral("All"), true);
