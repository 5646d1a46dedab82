#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "core/model/world_state.h"

namespace bcr {
struct Context;
}

// The scenario "sea-branches" ({"cmd":"scenario","name":"sea-branches"}; the
// same with a pirate: "sea-branches-pirate"): a player at sea whose world
// brings the sea map and the control center into every branch they have.
// Other tests rely on these names; keep them stable.
//
// Home city AL. Ores fe 5000, al 2000, cu 1000, ti 500; 10 000 000 Sat.
// Researches done: res-cargo, res-mk2-weapons, res-fish-radar.
//
// Boats (code, label: state):
//   V1  "Sea Breeze"   at AL, cargo 3 salmon (hasFish), all four part kinds
//   V2  "Gull"         at AL, cargo 2 scrap-metal (hasResource)
//   V3  "Petrel"       at AL, empty hold
//       (three at AL: badge 3)
//   V4..V15 "Skiff 1".."Skiff 12" at X (badge 12); V4 has 40/110 health
//       (damaged at an anchorage: paid repair only); V5 has no engine
//   V16 "Tern", V17 "Puffin"   AL -> CU, both at 20 % (the same map step)
//   V18 "Heron"        X -> AL (ax reversed, a tall route), 30 %
//   V19 "Cormorant"    X -> TI (tx reversed, a wide route), 60 %
//   V20 "Albatross"    AL -> TI: no route joins them, never drawn
//   V21 "Kittiwake"    at CU, whose store is full; under a free repair
//   V22 "Shearwater"   at FE, whose store is empty; health 0 (towed home
//                      earlier: cannot embark until repaired)
//   V23 "Guillemot"    FE -> Y (fy), held at 50 % by two fights
//   V24 "Fulmar"       Y -> TI (ty reversed), held at 40 % by a fight
//   V25 "Skua"         CU -> FE (cf), held at 55 % by a fight
//
// Fights (announced one per loop answer, in this order), for the player's
// profession P and the other side O:
//   fight on V23: P wins, O sunk, spoils 2 cod (a pirate: 2 scrap-metal)
//   fight on V24: P loses and sinks, spoils 1 salmon lost
//   fight on V25: P wins, nobody sunk, no rounds (the report opens at once)
//   fight on V23 again: both sunk, P loses, no spoils
// The keys are in the answer: {"ok":true,"fightKeys":[...]}.
//
// Facilities:
//   AL  mine level 2; factory level 3 working on prod-cannon-mk1 with auto
//       work on; research centre level 5 (the highest), idle, items left
//   CU  factory level 1, idle, auto work off (settable); mine level 1
//   FE  none (a city without facilities)
//   TI  research centre level 1 with nothing left to research ([]); a
//       facility of the unknown type "shipyard" (skipped on the map)
// Stores: AL holds parts of every kind and both ammunitions; CU is full;
// FE and TI are empty (TI: no boat, not home, so no inventory there).
//
// Every option flag of M59, M60 and M61 is true somewhere and false
// somewhere, except canViewStats and a boat's canOpenInventory, which the
// library always allows. Branches no world can take (those two false among
// them) are reached through injected answers
// ({"cmd":"inject","symbol":"M58"|"M81"|"M16"|"M97",...}): a world without
// "vechicles", the news feed's "{}" and {"routeInfo":[]}, "" or a text
// without "{" from M16, and M97 answering [] for listed spoils.
namespace bcr::testing {

nlohmann::json loadSeaBranches(Context& context, bool pirate);

// A facility of `type` built and upgraded to `level`, idle, with the ore it
// cost booked as spent.
FacilityState builtFacility(const std::string& type, std::int64_t level);

}  // namespace bcr::testing
