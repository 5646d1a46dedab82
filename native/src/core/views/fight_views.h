#pragma once

#include <string>

// The views of a fight's replay, as the exports answer them. Each runs under
// the core's lock and needs a session; without one it refuses "Not logged
// in.".
namespace bcr::views {

std::string fightLog(const std::string& key);      // M16, "" for an unknown fight
std::string combatSpoils(const std::string& key);  // M97, [] for an unknown fight

}  // namespace bcr::views
