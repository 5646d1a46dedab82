#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/model/game_state.h"

// The checks of the world's commands, shared by the commands (which refuse
// with the text) and the option views (whose flags are "no refusal"). Each
// answers the refusal sentence, or nothing when the action is allowed.
namespace bcr::rules::world {

using Refused = std::optional<std::string>;

// A player's text repeated in a refusal: short printable ASCII as it is,
// anything else as "that".
std::string echo(std::string_view text);

// "Not enough ore: need <n> <ore>, have <m>." for the first ore short.
Refused oreShortfall(const Ores& have, const Ores& cost);

// "No factory in Alderon.", "No research centre in Tijuana."
std::string noFacility(std::string_view type, std::string_view city);

Refused addFacilityRefused(const GameState& state, const std::string& city, const std::string& type);
Refused upgradeRefused(const GameState& state, const std::string& city, const std::string& type);
Refused dismantleRefused(const GameState& state, const std::string& city, const std::string& type);
// The city's known and the type a facility type; the facility need not exist.
Refused facilityArgsRefused(const std::string& city, const std::string& type);

bool underWay(const VehicleState& boat);
bool anchoredInCity(const VehicleState& boat);
bool repairing(const VehicleState& boat);
bool inFight(const GameState& state, const VehicleState& boat);

Refused embarkRefused(const GameState& state, const VehicleState& boat);
Refused equipPlaceRefused(const GameState& state, const VehicleState& boat);
// Every repair brings the crew back to full strength: a free one (in a city)
// when the hull is whole again, and may be had for missing hands alone; a
// paid one (anywhere at anchor) at once, priced by the hull alone.
Refused freeRepairRefused(const GameState& state, const VehicleState& boat);
Refused paidRepairRefused(const GameState& state, const VehicleState& boat);
// "All boats must be at anchor and out of fights." while a boat is under way
// or a fight is open.
Refused professionChangeRefused(const GameState& state);

}  // namespace bcr::rules::world
