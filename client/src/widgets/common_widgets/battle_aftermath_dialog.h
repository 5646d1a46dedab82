#pragma once

#include <QWidget>

#include "helper/completion.h"
#include "models/providers/global_state.h"
#include "widgets/common_widgets/battle_spoils_dialog.h"

struct BattleData;

// Whether the report open now is about a fight the player's boat won; false
// again for each new report.
inline const CellDef<Cell<bool>> winnerSetProvider = simpleCell("winnerSetProvider", false, true);

// The report of one battle over `context`: card 625 x 575 with who fought
// whom, the rounds table, both sides at the end and, when something was won,
// the button to the spoils. Only its corner cross closes it: the battle then
// leaves the queue, the game library is told the fight is finished
// (gFinishCombat) and the dialog closes. Never waits: its completion finishes
// when the dialog has closed.
Completion showBattleAftermathDialog(QWidget* context, const BattleData& battle);
