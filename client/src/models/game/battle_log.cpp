/*
 * Reads one fight's log into nested records. fightLogEntryFromJson decodes the text, and
 * FightLogEntry reads its log object as a FightLog. FightLog reads its rounds and spoils arrays
 * into Round and Spoil lists and its two end states as AtEnd records.
 */
#include "models/game/battle_log.h"

#include "models/field_reader.h"

Round Round::fromJson(const JsonValue& object) {
  // ammoType is kept as the raw number from the wire and is not turned into an AmmoType here.
  return readFields<Round>(object, "Round", "actor", &Round::actor, "fired", &Round::fired, "isCriticalHit",
                           &Round::isCriticalHit, "ammoType", &Round::ammoType, "damageDone", &Round::damageDone,
                           "damageDoneToCrew", &Round::damageDoneToCrew, "damageTaken", &Round::damageTaken);
}

AtEnd AtEnd::fromJson(const JsonValue& object) {
  return readFields<AtEnd>(object, "AtEnd", "vehicleHealth", &AtEnd::vehicleHealth, "crewCount", &AtEnd::crewCount,
                           "isSunken", &AtEnd::isSunken);
}

Spoil Spoil::fromJson(const JsonValue& object) {
  return readFields<Spoil>(object, "Spoil", "code", &Spoil::code, "quantity", &Spoil::quantity);
}

FightLog FightLog::fromJson(const JsonValue& object) {
  // A missing pirateAtEnd or fishermanAtEnd throws "a required object is missing", because both
  // are held by value; missing or null rounds and spoils give empty lists.
  return readFields<FightLog>(object, "FightLog", "whoFiredFirst", &FightLog::whoFiredFirst, "rounds",
                              &FightLog::rounds, "pirateAtEnd", &FightLog::pirateAtEnd, "fishermanAtEnd",
                              &FightLog::fishermanAtEnd, "winner", &FightLog::winner, "spoils", &FightLog::spoils);
}

FightLogEntry FightLogEntry::fromJson(const JsonValue& object) {
  // A missing log throws as well. fightAtTime takes only a JSON integer, so 3.0 fails the whole
  // entry.
  return readFields<FightLogEntry>(
      object, "FightLogEntry", "winnerVehicleName", &FightLogEntry::winnerVehicleName, "looserVehicleName",
      &FightLogEntry::looserVehicleName, "winnerPlayerName", &FightLogEntry::winnerPlayerName, "looserPlayerName",
      &FightLogEntry::looserPlayerName, "winnerVehicleCode", &FightLogEntry::winnerVehicleCode, "looserVehicleCode",
      &FightLogEntry::looserVehicleCode, "youAre", &FightLogEntry::youAre, "log", &FightLogEntry::log, "fightAtTime",
      &FightLogEntry::fightAtTime);
}

Shared<FightLogEntry> fightLogEntryFromJson(const QString& text) {
  return recordFromJsonText<FightLogEntry>(text, "FightLogEntry");
}
