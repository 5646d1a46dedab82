#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include "models/providers/global_state.h"
#include "helper/completion.h"
#include "models/providers/map_state_cells.h"

// The filter texts, in the dropdown's order.
const QStringList& controlCenterFilters();

// The control center as a dialog over the sea map: the world is read again
// at once, then a card 930 x 550 shows a header (the page links and, on the
// boat page, the filter) over the page. A tap outside or escape closes it;
// the completion finishes then.
Completion showControlCenterDialog(QWidget* context);
