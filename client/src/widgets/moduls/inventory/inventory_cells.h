#pragma once

// The cells of the inventory page and its item dialogs. The location cell,
// `cityProvider`, lives with the state cells: the badge counters read it too.

#include <QList>
#include <QString>

#include <optional>

#include "models/backend/inventory_content_data.h"
#include "models/providers/global_state.h"
#include "models/providers/page_location_cells.h"

// The item kinds that are hidden; empty shows every kind.
inline const CellDef<Cell<QList<InventoryType>>> invTypeVisibility =
    simpleCell("invTypeVisibility", QList<InventoryType>());
// The inventory's collapsed tiers (the achievements page has its own).
inline const CellDef<Cell<QList<qint64>>> tierVisibility = simpleCell("tierVisibility", QList<qint64>());
// The code of the card tapped last; lives while the list shows.
inline const CellDef<Cell<std::optional<QString>>> selectedItemProvider =
    simpleCell("selectedItemProvider", std::optional<QString>(), true);
// The meld picked in the meld options dialog, from the pick to the end of the meld.
inline const CellDef<Cell<std::optional<QString>>> selectedMeldProvider =
    simpleCell("selectedMeldProvider", std::optional<QString>(), true);
// The counts of the drop, recycle and meld dialogs; each opening starts at 1.
inline const CellDef<Cell<qint64>> dropCountProvider = simpleCell<qint64>("dropCountProvider", 1, true);
inline const CellDef<Cell<qint64>> recycleQtyProvider = simpleCell<qint64>("recycleQtyProvider", 1, true);
inline const CellDef<Cell<qint64>> meldQtyProvider = simpleCell<qint64>("meldQtyProvider", 1, true);
