#pragma once

#include <nlohmann/json.hpp>

namespace bcr {
struct Context;
}

namespace bcr::testing {

// {"cmd":"event","kind":"battle","vehicle":"V1","rounds":n,"winner":"PIRATE"|"FISHERMAN",
//  "sunk":["pirate"|"fisherman"],"spoils":[{"code":..,"quantity":..}],"pointOnRoute":n}:
// stores a fight of one of the player's boats, readable through its log and
// spoils, and queues its announcement (one per loop answer). A boat under way
// is held at its map step until the fight is finished (M96).
nlohmann::json queueBattle(Context& context, const nlohmann::json& command);

}  // namespace bcr::testing
