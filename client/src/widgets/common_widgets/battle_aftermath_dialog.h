#pragma once

#include <QFuture>
#include <QWidget>

struct BattleData;

// The report of one battle over `context`. Its close button removes the
// battle from the queue, tells the game library the fight is finished
// (gFinishCombat) and closes the dialog. Never waits: the future completes
// when the dialog has closed.
// Interim form: lists the fight's key, sides and outcome.
QFuture<void> showBattleAftermathDialog(QWidget* context, const BattleData& battle);
