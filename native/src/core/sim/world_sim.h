#pragma once

#include <cstdint>
#include <string>

#include "core/model/event_queue.h"
#include "core/model/game_state.h"
#include "core/model/world_catalogue.h"

namespace bcr {
struct Session;
}

// The world's simulation: journeys and their encounters, arrivals, facility
// work, mine cycles and free repairs, all following the simulation clock.
// It runs lazily: every call first brings the world up to the clock. Every
// draw comes from seeds kept in the game data, so the world at a time follows
// from the saved data alone.
//
// The dirty flag (`GameState::worldDirty`) is set by every change the world
// record shows: a boat moving to another map step, an arrival, a fight
// starting or ending, a work starting or ending, a repair ending. Pure
// progress (a work's percentage, a mine cycle, a repair's health) does not.
namespace bcr::worldsim {

void advance(Session& session, std::int64_t now);

// The map step a boat under way stands at; 0 when it lies at anchor.
std::int64_t currentStep(const VehicleState& boat);

// Journeys.
std::int64_t journeySeconds(const VehicleState& boat, std::int64_t steps);
// Sends an anchored boat towards `destination` (joined to its anchorage by a
// route; not checked here). `encounterPercent` is 0 for a journey without an
// encounter, else 35 to 65.
void startJourney(VehicleState& boat, const std::string& destination, std::int64_t now, std::int64_t encounterPercent,
                  std::uint64_t seed);
void anchorAt(VehicleState& boat, const std::string& place);

// Boats: the values that follow from the fitted parts (maximum health, cargo
// room, and the cargo store's capacity).
void refit(GameState& state, VehicleState& boat);
// A new boat of the player, anchored at `place`, with its cargo store.
VehicleState& addVehicle(GameState& state, const std::string& label, const std::string& place);

// Facility work.
void startWork(FacilityState& facility, const world::WorkItemDef& item, std::int64_t now);
void startMineCycle(FacilityState& facility, const std::string& oreCode, std::int64_t now);

// Applies the outcome of a fight to the player's boat (M96): health and
// crew, spoils, a sunk boat towed home, the journey resumed; updates the news
// tallies. False when the key is unknown or already finished.
bool finishFight(GameState& state, EventQueue& events, const std::string& key, std::int64_t now);

}  // namespace bcr::worldsim
