#pragma once

#include "core/model/game_state.h"
#include "core/records/json.h"

namespace bcr::records {

// FightLogEntry: the course of one fight.
Json fightLog(const FightRecord& fight);
// List of CombatSpoilAsset: what the fight's winner took.
Json combatSpoils(const FightRecord& fight);
// VehicleInBattleEvent: the loop's announcement of the fight.
Json battleEvent(const FightRecord& fight);

}  // namespace bcr::records
