#pragma once

#include <QFuture>
#include <QString>
#include <QWidget>

#include "models/providers/global_state.h"
#include "helper/completion.h"
#include "models/backend/combat_spoils.h"
#include "models/record_types.h"

struct BattleData;

// Set true by a battle report whose player won; auto-disposed, so each
// report starts from false.
inline const CellDef<Cell<bool>> winnerSetProvider = simpleCell("winnerSetProvider", false, true);

// The report of one battle over `context` (625 by 575): both boats and
// players, the rounds table, both sides at the end and, when something was
// won, the spoils button. Only its close cross closes it: the battle leaves
// the queue, the library is told the fight is finished (gFinishCombat) and
// the dialog closes. Never waits: the completion finishes when it has closed.
Completion showBattleAftermathDialog(QWidget* context, const BattleData& battle);

// The assets won in a fight as a grid of cards (500 by 425), headed by the
// win or the loss. The cross or a tap outside closes it.
Completion showBattleSpoilsDialog(QWidget* context, const SharedList<CombatSpoilAsset>& spoils, bool won);
