#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/codes.h"
#include "core/model/state_json.h"

// Fights of the player's boats, resolved when they happen (sim/fight_sim.h)
// and kept after they are finished for the late report.
namespace bcr {

struct FightRound {
  Side actor = Side::Fisherman;  // the side that fires
  bool fired = true;
  bool critical = false;
  AmmoType ammoType = AmmoType::ArmorPiercing;
  std::int64_t damageDone = 0;
  std::int64_t damageToCrew = 0;
  std::int64_t damageTaken = 0;
};

struct FightSide {
  std::int64_t health = 0;
  std::int64_t crew = 0;
  bool sunk = false;
};

struct FightSpoil {
  std::string code;
  std::int64_t quantity = 0;
};

struct FightRecord {
  std::string key;  // fixed width, e.g. "fight-000017", never part of another key
  std::string vehicleCode;
  std::string vehicleName;
  std::int64_t pointOnRoute = 0;
  std::int64_t time = 0;
  std::string winnerVehicleName;
  std::string looserVehicleName;
  std::string winnerPlayerName;
  std::string looserPlayerName;
  std::string winnerVehicleCode;
  std::string looserVehicleCode;
  FightOutcome youAre = FightOutcome::Winner;
  Side whoFiredFirst = Side::Fisherman;
  Side winner = Side::Fisherman;
  std::vector<FightRound> rounds;
  FightSide pirate;
  FightSide fisherman;
  std::vector<FightSpoil> spoils;
  bool finished = false;
  std::string route;  // the map prefix of the route it was fought on, "" when none
};

// Saved with the game data; missing fields keep their defaults.
BCR_STATE_JSON_DECLARE(FightRound)
BCR_STATE_JSON_DECLARE(FightSide)
BCR_STATE_JSON_DECLARE(FightSpoil)
BCR_STATE_JSON_DECLARE(FightRecord)

}  // namespace bcr
