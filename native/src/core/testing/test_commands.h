#pragma once

#include <nlohmann/json.hpp>

// The commands of the test control (BCRSIM_Control). Compiled into the core,
// but reachable only through the test build's extra export. Among them:
//   {"cmd":"clock","mode":"manual"|"real","advance":s,"set":t,"speed":x}
//       steps the simulation clock (journeys, work, mines, repairs follow it)
//   {"cmd":"scenario","name":...}        named data sets (test_scenarios.h),
//       e.g. "motor-boat" (a motor boat at the lake) and "sea-branches"
//   {"cmd":"dirty"}                       sets the world's dirty flag
//   {"cmd":"encounters","chance":0..1,"percent":35..65}
//       every later journey meets an opponent with that chance, at that
//       percentage; without the keys the game's own chances come back
//   {"cmd":"event","kind":"battle",...}  a fight of a boat (test_battle.h)
//   {"cmd":"catch","answer":[{"code":..,"quantity":n,"isObtainable":b}]|null}
//       ("eventCode" may stand for "code", as in the answer's records)
//       the next fishing trip past its cooldown lands exactly this catch
//       (auto-released kinds still left out), or nothing
//   {"cmd":"market",...}                 moves the markets on (test_market_branches.h)
//   {"cmd":"inject","symbol":"M58","answer":...,"times":n}
//       the next calls of an export answer exactly that text
namespace bcr::testing {

// Answers {"ok":true,...} or {"ok":false,"error":text}.
nlohmann::json runCommand(const nlohmann::json& command);

}  // namespace bcr::testing
