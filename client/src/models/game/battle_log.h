#pragma once

#include "models/record_types.h"

// The course of one fight between a fishing boat and a pirate boat, as `getFightLogEntry` answers it. The
// caller skips "" and any text without "{" and reads the rest with fightLogEntryFromJson.
// Unlike other records, the log and both end states are required, and the rounds and spoils lists are never
// absent (missing or null gives an empty list).

// One shot.
struct Round {
  OptText actor;  // who fired
  OptBool fired;
  OptBool isCriticalHit;
  OptInt ammoType;
  OptInt damageDone;  // damage to the target's hull
  OptInt damageDoneToCrew;
  OptInt damageTaken;

  static Round fromJson(const JsonValue& object);
};

// One side after the fight.
struct AtEnd {
  OptInt vehicleHealth;
  OptInt crewCount;
  OptBool isSunken;

  static AtEnd fromJson(const JsonValue& object);
};

struct Spoil {
  OptText code;
  OptInt quantity;

  static Spoil fromJson(const JsonValue& object);
};

struct FightLog {
  OptText whoFiredFirst;
  std::vector<Round> rounds;  // the shots in order
  AtEnd pirateAtEnd;
  AtEnd fishermanAtEnd;
  OptText winner;
  std::vector<Spoil> spoils;

  static FightLog fromJson(const JsonValue& object);
};

// One fight; the player's vehicle is the one of `looserVehicleCode` when `youAre` is "LOOSER", else the one
// of `winnerVehicleCode`.
struct FightLogEntry {
  OptText winnerVehicleName;
  OptText looserVehicleName;
  OptText winnerPlayerName;
  OptText looserPlayerName;
  OptText winnerVehicleCode;
  OptText looserVehicleCode;
  OptText youAre;  // "LOOSER" when the player's vehicle lost
  FightLog log;
  OptInt fightAtTime;

  static FightLogEntry fromJson(const JsonValue& object);
};

Shared<FightLogEntry> fightLogEntryFromJson(const QString& text);
