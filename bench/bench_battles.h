#pragma once

// A battle of the player's boat `boat` against "E1" queued as the library
// announces it: `rounds` rounds of alternate fire, every third one a miss,
// the pirate sunk at the end, no spoils.

#include <QString>

#include <nlohmann/json.hpp>

#include <memory>

#include "models/game/battle_log.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/global_state.h"

inline void queueBattle(const char* fightKey, const QString& boat, int rounds) {
  using nlohmann::json;
  json fired = json::array();
  for (int i = 0; i < rounds; ++i)
    fired.push_back({{"actor", i % 2 ? "P" : "F"}, {"fired", true}, {"damageDone", i % 3 ? 5 : 0}});
  const json entry{{"youAre", "WINNER"},
                   {"winnerVehicleCode", boat.toStdString()},
                   {"looserVehicleCode", "E1"},
                   {"log",
                    {{"rounds", fired},
                     {"fishermanAtEnd", {{"isSunken", false}}},
                     {"pirateAtEnd", {{"isSunken", true}}},
                     {"spoils", json::array()}}}};
  auto event = std::make_shared<VehicleInBattleEvent>();
  event->fightKey = QString::fromLatin1(fightKey);
  globalStateContainer()
      .read(fightLogDataProvider)
      .addBattle(event, std::make_shared<const FightLogEntry>(FightLogEntry::fromJson(entry)));
}
