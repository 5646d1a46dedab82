#pragma once

#include <QWidget>

#include "helper/completion.h"
#include "models/backend/combat_spoils.h"
#include "models/record_types.h"

// The assets won in a fight: card 500 x 425, the header "battle_spoils_win"
// (or "battle_spoils_loose" when `won` is false) and a scrolling grid of one
// BattleSpoilsItem per asset (none for a null list), cells at most 140 wide, 5 wide to 3 high, 10 px
// apart. The corner cross, a tap outside and the escape key close it.
Completion showBattleSpoilsDialog(QWidget* context, const SharedList<CombatSpoilAsset>& spoils, bool won);
