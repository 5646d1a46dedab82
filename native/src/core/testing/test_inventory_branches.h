#pragma once

#include <nlohmann/json.hpp>

namespace bcr {
struct Context;
}

// The scenario "inventory-branches" ({"cmd":"scenario","name":
// "inventory-branches"}): a fisherman at sea whose stores, melds,
// achievements and fish bring the inventory, achievement and fishing screens
// into every branch they have. Other tests rely on these names; keep them
// stable.
//
// Home city AL (120), ecosystem sea, meld count 9 of 10 today (one meld
// left: the next one reaches the limit).
// Stores (used/max):
//   SAT-LAKE  40/50      fish, salvage and bait (a description with each
//                        placeholder twice)
//   AL        110/120    home: every meld's ingredients as below, a golden
//                        carp (volume 0; auto-releasable, not droppable),
//                        tier 4 only fish, two storage boxes (equipable),
//                        items of quantity 5 and 6, 49 cod (a move to V1
//                        does not fit)
//   CU        120/120    three boxes equipped: full (red)
//   FE        119.99/120 three boxes; three lucky tokens (kind TOKEN,
//                        every option false, no placeholder)
//   TI        0/60       "Items":[] (a store without the key comes from an
//                        injected M28 answer)
// Boats: V1 "Sea Breeze" at AL, 19.25/30 (salmon 5, perch 6, rope 3 (meld
// ingredient with no melds away from home), box-small (not equipable on a
// boat), old-anchor 4); V2 "Gull" at CU (full: every move to CU is refused);
// V3 "Petrel" at X (no transfer); V4 "Tern" AL -> CU under way.
// Melds, in recipe order (tiers 3, 1, 3, 2, 2): sea-chest owned (2 at home)
// and meldable, made before; boat 0 held, 2 scrap-metal missing;
// cannon-mk2 and motor-boat missing items; fish-platter meldable.
// Achievements: first-catch, sea-legs and builder gained; the hidden one
// (label "") not.
// Auto-release: salmon, trout, perch, tuna and golden-carp known; perch set
// and locked (it stays set), trout set.
// The answer names the catch scripts for {"cmd":"catch"}:
// {"ok":true,"catches":{"nothing":null,"find":[...],"mixed":[...],
//  "tooBig":[...],"exact":[...]}}: a find alone (not obtainable), volumes
// 2.5, 0 and 0.5 with quantities 5 and 6, 12.5 where 10 is free, exactly 10.
// The anti-cheat verdict is an injected answer of the trip:
// {"cmd":"inject","symbol":"M27","answer":"{\"errorId\":1,...}"}.
namespace bcr::testing {

nlohmann::json loadInventoryBranches(Context& context);

}  // namespace bcr::testing
