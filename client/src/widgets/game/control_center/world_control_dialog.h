#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "global_state.h"
#include "helper/completion.h"

// The control center's page: 1 the facility page, 2 the boat page. It stays
// from one opening of the dialog to the next.
inline const CellDef<Cell<int>> selectedControlMenuProvider = simpleCell("selectedControlMenuProvider", 1);
// The boat page's filter: "All", "Anchored" or "On route". It lives while
// the dialog shows, so each opening starts from "All".
inline const CellDef<Cell<QString>> selectedFilterProvider =
    simpleCell("selectedFilterProvider", QStringLiteral("All"), true);

// The filter texts, in the dropdown's order.
const QStringList& controlCenterFilters();

// The control center as a dialog over the sea map: the world is read again
// at once, then a card 930 x 550 shows a header (the page links and, on the
// boat page, the filter) over the page. A tap outside or escape closes it;
// the completion finishes then.
Completion showControlCenterDialog(QWidget* context);
