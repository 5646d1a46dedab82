#pragma once

#include <QString>

#include "models/backend/combat_spoils.h"
#include "models/record_types.h"

struct FightLogEntry;

// What the battle report reads and what its buttons do. UI thread only.
namespace BattleAftermathActions {

// The header text: every "%s" of `text` becomes `youAre` in lower case and "!".
QString header(const QString& text, const QString& youAre);

// The assets won in the fight `fightKey`. Asked of the game library only when
// the fight's log lists spoils; an answer that is not a list of assets is
// shown in the error dialog and gives none.
SharedList<CombatSpoilAsset> spoils(const QString& fightKey, const FightLogEntry& entry);

// Whether one of the player's boats in the world carries the winner's name.
bool playerWon(const FightLogEntry& entry);

// The player's name as the last loop answer gave it ("" before the first).
QString playerUsername();

// Whether the player sails as a pirate in the world on record.
bool playerIsPirate();

// Closing the report: the battle leaves the queue, then the game library is
// told the fight is finished; its answer is not read and a failing call ends
// the step quietly (the report closes whatever happens).
void finishBattle(const QString& fightKey);

}  // namespace BattleAftermathActions
