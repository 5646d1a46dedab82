#pragma once

// The cells that tie the sea map, its objects and the control center
// together. Screens built before and after the sea map read and write them,
// so they live here rather than in one screen's header. The map menu's own
// cell, `radialMenuOpenProvider`, lives with the radial menus.

#include <QString>

#include <optional>

#include "models/providers/global_state.h"

// A request to draw the sea map's world again at its next world check; the
// check sets it back to false. Written by the control center's cards after
// their commands and by the top bar after a profession switch.
inline const CellDef<Cell<bool>> localIsDirtyProvider = simpleCell("localIsDirtyProvider", false);

// The page of the control-center dialog: 1 the facility overview, 2 the boat grid.
inline const CellDef<Cell<int>> selectedControlMenuProvider = simpleCell("selectedControlMenuProvider", 1);

// The boat filter of the control center: "All", "Anchored" or "On route".
// Auto-disposed, so every new opening of the dialog starts from "All".
inline const CellDef<Cell<QString>> selectedFilterProvider =
    simpleCell("selectedFilterProvider", QStringLiteral("All"), true);

// The boat group the control center's boat grid shows: none for every boat, an
// anchorage code or a route anchor name. The sea map's boat spots set it
// before they open the control center and clear it half a second after.
inline const CellDef<Cell<std::optional<QString>>> selectedBoatGroupProvider =
    simpleCell("selectedBoatGroupProvider", std::optional<QString>());
