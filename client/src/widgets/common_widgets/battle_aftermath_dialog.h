#pragma once

#include <QWidget>

#include "helper/completion.h"

struct BattleData;

// The report of one battle over `context`. Its close button removes the
// battle from the queue, tells the game library the fight is finished
// (gFinishCombat) and closes the dialog. Never waits: its completion finishes
// when the dialog has closed.
// Interim form: lists the fight's key, sides and outcome.
Completion showBattleAftermathDialog(QWidget* context, const BattleData& battle);
