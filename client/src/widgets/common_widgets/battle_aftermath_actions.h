#pragma once

#include <QString>

#include "models/backend/combat_spoils.h"
#include "models/game/battle_log.h"

// What the battle report reads and what its buttons do. UI thread only.
namespace BattleAftermathActions {

// The assets won in the fight `fightKey`. Asked of the game library only when
// the fight's log lists spoils; an answer that does not parse is reported
// through the error holder and gives an empty list.
std::vector<CombatSpoilAsset> loadSpoils(const FightLogEntry& entry, const QString& fightKey);

// Whether one of the player's boats in the world carries the winner's name.
bool playerWon(const FightLogEntry& entry);

// The player's name as the last loop answer gave it ("" before the first).
QString playerUsername();

// Whether the player sails as a pirate in the world on record.
bool playerIsPirate();

// Closing the report: the battle leaves the queue and the game library is
// told the fight is finished; its answer is not read (the report closes
// whatever happens).
void finishBattle(const QString& fightKey);

}  // namespace BattleAftermathActions
