#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "models/providers/global_state.h"
#include "helper/completion.h"
#include "models/game/factory_items.h"
#include "models/game/research_items.h"

class ModalRoute;

// The code of the work chosen in the open assign-work dialog; "" or nothing
// chosen. It lives while the dialog shows, so each opening starts empty.
inline const CellDef<Cell<QString>> selectedWorkProvider = simpleCell("selectedWorkProvider", QString(), true);

// What confirm runs with a chosen work: given the context the dialog was
// opened with, the dialog's route (which it closes itself, before its
// command) and the chosen item's code.
using AssignWorkConfirm = std::function<void(QWidget* context, ModalRoute* dialog, const QString& itemCode)>;

// The next work of a factory or research centre: card 590 x 475 with the
// "assign_work_dialog_header" header, a 320 high list area and the cancel
// and confirm picture buttons. With `factoryItems` (an empty list included)
// the factory's products show, else the research centre's works. Confirm
// with a chosen work (one of those shown) hands its code to `confirm`;
// without one it explains that nothing is chosen and the dialog stays.
// Cancel, a tap outside or escape closes it. The completion finishes when
// the dialog has closed.
Completion showAssignWorkDialog(QWidget* context, AssignWorkConfirm confirm, SharedList<FactoryItems> factoryItems,
                                SharedList<ResearchItems> researchItems = nullptr);
