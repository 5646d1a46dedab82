#pragma once

#include <QString>

// What the battle report's buttons do. UI thread only.
namespace BattleAftermathActions {

// Closing the report: the battle leaves the queue and the game library is
// told the fight is finished. A failure ends the step quietly.
void finishBattle(const QString& fightKey);

}  // namespace BattleAftermathActions
