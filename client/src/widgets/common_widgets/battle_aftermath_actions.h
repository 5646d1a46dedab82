#pragma once

#include <QString>

#include "models/backend/combat_spoils.h"
#include "models/record_types.h"

struct FightLogEntry;

// What the battle report asks the library and the world. UI thread only.
namespace BattleAftermathActions {

// The header text: every "%s" of `text` becomes `youAre` in lower case and "!".
QString header(const QString& text, const QString& youAre);
// True when one of the world's vehicles is labelled `winnerVehicleName`.
bool playerWon(const FightLogEntry& entry);
// The assets won, asked only when the fight log lists spoils; an answer that
// is not a list of assets is shown in the error dialog and gives none.
SharedList<CombatSpoilAsset> spoils(const QString& fightKey, const FightLogEntry& entry);
// The battle is over: it leaves the queue, then the library is told (its
// answer is not read).
void finishBattle(const QString& fightKey);

}  // namespace BattleAftermathActions
