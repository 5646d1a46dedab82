/*
 * Implements the world's shared checks, each returning a refusal sentence or nullopt, together
 * with the small predicates on a boat's state they are built from. They cover building, upgrading
 * and dismantling facilities, a boat embarking, being fitted and being repaired, and changing
 * profession. The facility checks test their arguments first through facilityArgsRefused, then the
 * state, and the ore cost last, so the sentence a player sees follows that order.
 */
#include "core/rules/world_checks.h"

#include <algorithm>

#include "core/model/catalogue.h"
#include "core/model/world_catalogue.h"

namespace bcr::rules::world {

namespace w = bcr::world;

std::string echo(std::string_view text) {
  // Text is kept only when it is non-empty, at most 32 bytes long, and every byte lies between
  // space and tilde. A 33-byte or empty text, or one with any other byte, becomes "that".
  const bool plain = !text.empty() && text.size() <= 32 &&
                     std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
  return plain ? std::string(text) : std::string("that");
}

Refused oreShortfall(const Ores& have, const Ores& cost) {
  // Ores are tested in kOreCodes order, and only the first one short is reported.
  for (const char* ore : kOreCodes) {
    if (have.of(ore) < cost.of(ore)) {
      return "Not enough ore: need " + std::to_string(cost.of(ore)) + " " + ore + ", have " +
             std::to_string(have.of(ore)) + ".";
    }
  }
  return std::nullopt;
}

std::string noFacility(std::string_view type, std::string_view city) {
  return "No " + w::facilityName(type) + " in " + catalogue::locationLabel(city) + ".";
}

Refused facilityArgsRefused(const std::string& city, const std::string& type) {
  if (!catalogue::findCity(city)) return "Unknown city.";
  if (!w::isFacilityType(type)) return "Unknown facility type.";
  return std::nullopt;
}

Refused addFacilityRefused(const GameState& state, const std::string& city, const std::string& type) {
  if (Refused args = facilityArgsRefused(city, type)) return args;
  // A player still at kLakeHome cannot build, whatever the city argument.
  if (state.home == kLakeHome) return "Choose a home city first.";
  // A city holds at most one facility of each type, so a second one of the same type is refused.
  if (state.findFacility(city, type)) return "This city already has a " + w::facilityName(type) + ".";
  return oreShortfall(state.ores, w::costOfAdding(type));
}

Refused upgradeRefused(const GameState& state, const std::string& city, const std::string& type) {
  if (Refused args = facilityArgsRefused(city, type)) return args;
  const FacilityState* facility = state.findFacility(city, type);
  if (!facility) return noFacility(type, city);
  // The level cap is tested before the cost, so a facility at the cap never reports an ore
  // shortfall.
  if (facility->level >= w::kMaxFacilityLevel) return "Already at the highest level.";
  return oreShortfall(state.ores, w::costOfUpgrade(facility->level));
}

Refused dismantleRefused(const GameState& state, const std::string& city, const std::string& type) {
  if (Refused args = facilityArgsRefused(city, type)) return args;
  const FacilityState* facility = state.findFacility(city, type);
  if (!facility) return noFacility(type, city);
  // A mine may be dismantled while it works, and any other facility only when it has no product in
  // work.
  if (type != w::kMine && !facility->work.productCode.empty()) return "Work is in progress. Cancel it first.";
  return std::nullopt;
}

// A non-empty route start is what marks a boat as under way.
bool underWay(const VehicleState& boat) { return !boat.route.start.empty(); }

// The anchorage must name a known city, so a non-empty anchorage is not enough on its own.
bool anchoredInCity(const VehicleState& boat) { return !underWay(boat) && catalogue::findCity(boat.anchoredAt); }

bool repairing(const VehicleState& boat) { return boat.repairStartedAt > 0; }

bool inFight(const GameState& state, const VehicleState& boat) {
  // A boat counts as in a fight while its route carries a fight key or the state still holds an
  // open fight for it.
  return !boat.route.fightKey.empty() || state.openFight(boat.code) != nullptr;
}

Refused embarkRefused(const GameState& state, const VehicleState& boat) {
  // The fight check comes first, so a boat in a fight never gets the sentence about anchoring.
  if (inFight(state, boat)) return "The boat is in a fight.";
  if (underWay(boat) || boat.anchoredAt.empty()) return "The boat is not at anchor.";
  if (repairing(boat)) return "The boat is being repaired.";
  if (boat.health <= 0) return "The boat is too damaged to sail.";
  return std::nullopt;
}

Refused equipPlaceRefused(const GameState& state, const VehicleState& boat) {
  if (inFight(state, boat)) return "The boat is in a fight.";
  // Parts come from and go to the city's store: no store, no fitting.
  if (!anchoredInCity(boat) || !state.findLocation(boat.anchoredAt)) return "The boat must be anchored in a city.";
  return std::nullopt;
}

namespace {

// Missing hands alone call for a free repair, never for a paid one.
Refused repairRefused(const GameState& state, const VehicleState& boat, bool freeRepair) {
  if (underWay(boat) || inFight(state, boat)) return "The boat is at sea.";
  if (freeRepair && !anchoredInCity(boat)) return "Free repairs are only done in a city.";
  const bool hullWhole = boat.health >= boat.maxHealth;
  const bool crewWhole = boat.crewCount >= w::kStartingCrew;
  // If both hull and crew are whole, both kinds of repair are refused. A whole hull with a short
  // crew refuses only the paid repair, so only a free repair restores hands alone.
  if (hullWhole && (crewWhole || !freeRepair)) return "The boat is not damaged.";
  // A running repair is reported only when there is damage, so an undamaged boat gets "not
  // damaged" first.
  if (repairing(boat)) return "A repair is already running.";
  return std::nullopt;
}

}  // namespace

Refused freeRepairRefused(const GameState& state, const VehicleState& boat) { return repairRefused(state, boat, true); }

Refused paidRepairRefused(const GameState& state, const VehicleState& boat) {
  return repairRefused(state, boat, false);
}

Refused professionChangeRefused(const GameState& state) {
  // No boat may be under way, and no fight may be left unfinished.
  const bool allAnchored = std::none_of(state.vehicles.begin(), state.vehicles.end(), underWay);
  const bool fightOpen = std::any_of(state.fights.begin(), state.fights.end(), [](auto& f) { return !f.finished; });
  if (!allAnchored || fightOpen) return "All boats must be at anchor and out of fights.";
  return std::nullopt;
}

}  // namespace bcr::rules::world
