/*
 * Answers a fight's replay log and its spoils by key from the session state under the core's read
 * lock, giving an empty text or an empty JSON list when no fight has that key.
 */
#include "core/views/fight_views.h"

#include "core/records/fight_records.h"
#include "core/views/view_state.h"

namespace bcr::views {

std::string fightLog(const std::string& key) {
  return withState([&](const GameState& s) {
    const FightRecord* fight = s.findFight(key);
    return fight ? records::fightLog(*fight).dump() : std::string();
  });
}

std::string combatSpoils(const std::string& key) {
  return withState([&](const GameState& s) {
    const FightRecord* fight = s.findFight(key);
    return fight ? records::combatSpoils(*fight).dump() : std::string("[]");
  });
}

}  // namespace bcr::views
