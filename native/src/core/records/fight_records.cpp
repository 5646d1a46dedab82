/*
 * Turns a FightRecord into three JSON shapes: the full fight log, the spoils with their catalogue
 * details, and the short battle announcement. Each reads only the record, plus the item catalogue
 * for spoils, so they can be called in any order.
 */
#include "core/records/fight_records.h"

#include "core/model/catalogue.h"

namespace bcr::records {

namespace {

// One side's end state, written under both pirateAtEnd and fishermanAtEnd.
Json side(const FightSide& s) { return Json{{"vehicleHealth", s.health}, {"crewCount", s.crew}, {"isSunken", s.sunk}}; }

// The actor goes out as text through toString, but the ammunition type as a number through
// toNumber.
Json round(const FightRound& r) {
  return Json{{"actor", toString(r.actor)},
              {"fired", r.fired},
              {"isCriticalHit", r.critical},
              {"ammoType", toNumber(r.ammoType)},
              {"damageDone", r.damageDone},
              {"damageDoneToCrew", r.damageToCrew},
              {"damageTaken", r.damageTaken}};
}

}  // namespace

Json fightLog(const FightRecord& f) {
  Json rounds = Json::array();
  for (const auto& r : f.rounds) rounds.push_back(round(r));
  Json spoils = Json::array();
  for (const auto& s : f.spoils) spoils.push_back(Json{{"code", s.code}, {"quantity", s.quantity}});
  // Rounds, end states, winner and spoils nest under "log"; names, codes and the time stay at the
  // top level.
  return Json{{"winnerVehicleName", f.winnerVehicleName},
              {"looserVehicleName", f.looserVehicleName},
              {"winnerPlayerName", f.winnerPlayerName},
              {"looserPlayerName", f.looserPlayerName},
              {"winnerVehicleCode", f.winnerVehicleCode},
              {"looserVehicleCode", f.looserVehicleCode},
              {"youAre", toString(f.youAre)},
              {"log",
               {{"whoFiredFirst", toString(f.whoFiredFirst)},
                {"rounds", std::move(rounds)},
                {"pirateAtEnd", side(f.pirate)},
                {"fishermanAtEnd", side(f.fisherman)},
                {"winner", toString(f.winner)},
                {"spoils", std::move(spoils)}}},
              {"fightAtTime", f.time}};
}

// A spoil the catalogue lacks still appears, labelled by its code, with empty image and
// description, 100 hundredths of volume and tier 1.
Json combatSpoils(const FightRecord& f) {
  Json out = Json::array();
  for (const auto& s : f.spoils) {
    const catalogue::ItemDef* def = catalogue::findItem(s.code);
    out.push_back(Json{{"assetCode", s.code},
                       {"assetImage", def ? def->image() : ""},
                       {"assetLabel", def ? def->label : s.code},
                       {"assetDescription", def ? def->description : ""},
                       {"assetVolume", volumeReal(def ? def->volumeHundredths : 100)},
                       {"quantity", s.quantity},
                       {"assetTier", static_cast<std::int64_t>(def ? def->tier : 1)}});
  }
  return out;
}

Json battleEvent(const FightRecord& f) {
  return Json{{"eventName", "VEHICLE-IN-BATTLE"},
              {"time", f.time},
              {"vehicleName", f.vehicleName},
              {"pointOnRoute", f.pointOnRoute},
              {"fightKey", f.key}};
}

}  // namespace bcr::records
