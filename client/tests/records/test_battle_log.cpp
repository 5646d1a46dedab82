/*
 * Tests FightLogEntry, which is read from already decoded JSON rather than from text.
 * entryFromText decodes first and then reads the entry. The tests check a complete fight, which
 * missing parts become empty and which are required, and the record and key that each error names.
 */
#include <gtest/gtest.h>

#include "models/field_reader.h"
#include "models/game/battle_log.h"
#include "record_test_support.h"

namespace {

// The caller decodes the native text itself, then reads the entry.
FightLogEntry entryFromText(const QString& text) {
  // Decoding uses the same record name as the FightLogEntry row in parse_entry_points. This lets a
  // text that is not JSON fail there in the same way as here.
  return FightLogEntry::fromJson(decodeJsonText(text, "FightLogEntry"));
}

// Fills every level of the entry: the outer names and codes, the log with two rounds, both end
// states, and one spoils line.
const char* const kFight =
    R"({"winnerVehicleName":"Shark","looserVehicleName":"Gull","winnerPlayerName":"rex",
  "looserPlayerName":"skipper","winnerVehicleCode":"P7","looserVehicleCode":"V1","youAre":"LOOSER",
  "log":{"whoFiredFirst":"PIRATE",
         "rounds":[{"actor":"PIRATE","fired":true,"isCriticalHit":false,"ammoType":1,"damageDone":12,
                    "damageDoneToCrew":1,"damageTaken":0},
                   {"actor":"FISHERMAN","fired":true,"isCriticalHit":true,"ammoType":2,"damageDone":30,
                    "damageDoneToCrew":0,"damageTaken":12}],
         "pirateAtEnd":{"vehicleHealth":70,"crewCount":4,"isSunken":false},
         "fishermanAtEnd":{"vehicleHealth":0,"crewCount":2,"isSunken":true},
         "winner":"PIRATE","spoils":[{"code":"FISH_T1","quantity":3}]},
  "fightAtTime":1700000100})";

}  // namespace

// FightLogEntry fields are plain values, unlike the loop content fields, so the log and its
// vectors are read without dereferencing.
TEST(BattleLogRecords, StandInFightReadsWhole) {
  const FightLogEntry e = entryFromText(qs(kFight));
  EXPECT_EQ(e.youAre, qs("LOOSER"));
  EXPECT_EQ(e.looserVehicleCode, qs("V1"));
  EXPECT_EQ(e.fightAtTime, 1700000100);
  ASSERT_EQ(e.log.rounds.size(), 2u);
  EXPECT_EQ(e.log.rounds[1].isCriticalHit, true);
  EXPECT_EQ(e.log.rounds[1].damageDone, 30);
  EXPECT_EQ(e.log.pirateAtEnd.vehicleHealth, 70);
  EXPECT_EQ(e.log.fishermanAtEnd.isSunken, true);
  EXPECT_EQ(e.log.spoils[0].quantity, 3);
  EXPECT_EQ(e.log.winner, qs("PIRATE"));
}

// Rounds and spoils are plain vectors, so a missing or null list reads as empty rather than
// failing. The two end states must be present, so each text passes {} for them.
TEST(BattleLogRecords, MissingOrNullListsAreEmpty) {
  const char* const texts[] = {
      R"({"log":{"pirateAtEnd":{},"fishermanAtEnd":{}}})",
      R"({"log":{"rounds":null,"spoils":null,"pirateAtEnd":{},"fishermanAtEnd":{}}})",
  };
  for (const char* text : texts) {
    const FightLogEntry e = entryFromText(qs(text));
    EXPECT_TRUE(e.log.rounds.empty()) << text;
    EXPECT_TRUE(e.log.spoils.empty()) << text;
    // fightAtTime is optional, so when it is absent it tests false. An end state given as {}
    // leaves isSunken false.
    EXPECT_FALSE(e.fightAtTime) << text;
    EXPECT_FALSE(e.log.pirateAtEnd.isSunken) << text;
  }
}

// The log and both end states are required. A missing key, a null or a non-object fails and names
// the enclosing record, FightLogEntry or FightLog. A round that is not an object is reported under
// FightLog rounds, while a bad key inside a round names Round.
TEST(BattleLogRecords, RequiredPartsAndWrongKindsFail) {
  expectParseErrors(
      entryFromText,
      {
          {"no log", "{}", "FightLogEntry", "log"},
          {"null log", R"({"log":null})", "FightLogEntry", "log"},
          {"log not object", R"({"log":[]})", "FightLogEntry", "log"},
          {"no pirate end", R"({"log":{"fishermanAtEnd":{}}})", "FightLog", "pirateAtEnd"},
          {"null fisherman end", R"({"log":{"pirateAtEnd":{},"fishermanAtEnd":null}})", "FightLog", "fishermanAtEnd"},
          {"bad round", R"({"log":{"pirateAtEnd":{},"fishermanAtEnd":{},"rounds":[{"damageDone":1.5}]}})", "Round",
           "damageDone"},
          {"round not object", R"({"log":{"pirateAtEnd":{},"fishermanAtEnd":{},"rounds":[1]}})", "FightLog", "rounds"},
          {"text time", R"({"fightAtTime":"now","log":{"pirateAtEnd":{},"fishermanAtEnd":{}}})", "FightLogEntry",
           "fightAtTime"},
      });
}
