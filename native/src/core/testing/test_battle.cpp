/*
 * Builds a made-up fight for one of the player's boats from a test command, stores it in the game
 * state and queues its announcement. The winner, the side that fires first, the number of rounds,
 * the sunk sides and the spoils come from the command, with defaults for each. Round damage is
 * drawn from the context's random generator, so the test control's seed command makes the rounds
 * repeat. The opponent's names are fixed ones chosen so that they never equal the player's own
 * name.
 */
#include "core/testing/test_battle.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/base/hashes.h"
#include "core/sim/context.h"
#include "core/sim/fight_sim.h"
#include "core/sim/world_sim.h"

namespace bcr::testing {

namespace {

using nlohmann::json;

// True when the command's "sunk" array holds `side`; a missing array counts as empty.
bool listed(const json& command, const char* side) {
  const json sunk = command.value("sunk", json::array());
  return std::find(sunk.begin(), sunk.end(), side) != sunk.end();
}

// Rounds alternate sides starting with whoFiredFirst, so with 3 rounds that side fires in rounds 0
// and 2. Damage is drawn in 5..40, crew damage is a second draw divided by 10 (0..4), and a round
// over 35 is critical.
void addRounds(FightRecord& fight, int count, std::mt19937_64& rng) {
  std::uniform_int_distribution<std::int64_t> damage(5, 40);
  for (int i = 0; i < count; ++i) {
    FightRound r;
    r.actor = i % 2 == 0 ? fight.whoFiredFirst : otherSide(fight.whoFiredFirst);
    r.damageDone = damage(rng);
    r.damageToCrew = damage(rng) / 10;
    r.critical = r.damageDone > 35;
    fight.rounds.push_back(r);
  }
}

// A profession the command names; `key` may be left out for `fallback`.
Profession professionIn(const json& command, const char* key, const char* fallback) {
  // A key present with a non-string value makes json::value throw, and a string that names no
  // profession is refused below.
  const std::string text = command.value(key, fallback);
  const std::optional<Profession> profession = professionFromString(text);
  if (!profession) throw std::invalid_argument(std::string(key) + " must be PIRATE or FISHERMAN");
  return *profession;
}

}  // namespace

json queueBattle(Context& context, const json& command) {
  Session& s = context.requireSession();
  GameState& state = s.state;
  const std::string code = command.value("vehicle", "V1");
  const VehicleState* boat = state.findVehicle(code);
  if (!boat) throw std::invalid_argument("unknown vehicle " + code);
  const Profession winner = professionIn(command, "winner", "FISHERMAN");
  // The fight is told from the player's side: the player's boat wins only when the named winner is
  // the player's own profession.
  const bool playerWins = winner == state.profession;

  FightRecord fight;
  // Takes the next fight id and advances it, so each queued fight gets its own key.
  fight.key = fights::fightKey(state.nextFightId++);
  fight.vehicleCode = code;
  fight.vehicleName = boat->label;
  fight.pointOnRoute = command.value("pointOnRoute", std::int64_t{1});
  fight.time = context.now();
  // Each opponent name switches to a second one when the player bears it, so winner and loser
  // never carry the same name.
  const std::string opponentName = s.userName == "Black Gull" ? "Grey Gull" : "Black Gull";
  const std::string opponentPlayer = s.userName == "Redbeard" ? "Bluebeard" : "Redbeard";
  fight.winnerVehicleName = playerWins ? boat->label : opponentName;
  fight.looserVehicleName = playerWins ? opponentName : boat->label;
  fight.winnerPlayerName = playerWins ? s.userName : opponentPlayer;
  fight.looserPlayerName = playerWins ? opponentPlayer : s.userName;
  fight.winnerVehicleCode = playerWins ? code : "E1";
  fight.looserVehicleCode = playerWins ? "E1" : code;
  fight.youAre = playerWins ? FightOutcome::Winner : FightOutcome::Looser;
  fight.winner = sideOf(winner);
  fight.whoFiredFirst = sideOf(professionIn(command, "whoFiredFirst", "PIRATE"));
  addRounds(fight, command.value("rounds", 3), context.rng);
  // A side listed as sunk gets 0 as its first value instead of 60 for the pirate or 55 for the
  // fisherman.
  fight.pirate = {listed(command, "pirate") ? 0 : 60, 3, listed(command, "pirate")};
  fight.fisherman = {listed(command, "fisherman") ? 0 : 55, 4, listed(command, "fisherman")};
  // Each spoil must name a code, else at() throws; its quantity defaults to 1.
  for (const auto& spoil : command.value("spoils", json::array())) {
    fight.spoils.push_back({spoil.at("code").get<std::string>(), spoil.value("quantity", std::int64_t{1})});
  }
  // A boat under way is held at its step by the fight, as a met opponent holds it.
  if (VehicleState* held = state.findVehicle(code); held && !held->route.start.empty()) {
    // A route with a start marks a boat under way; only a route without a fight key takes this
    // one, so an earlier fight keeps its hold.
    if (held->route.fightKey.empty()) held->route.fightKey = fight.key;
    // Without an explicit pointOnRoute the fight is placed at the boat's current step, replacing
    // the default of 1 set above.
    if (!command.contains("pointOnRoute")) fight.pointOnRoute = worldsim::currentStep(*held);
    const world::RouteMatch match = world::findRoute(held->route.start, held->route.destination);
    // When no route matches start and destination, the fight's route stays empty.
    fight.route = match.route ? match.route->prefix : "";
    state.worldDirty = true;
  }
  // The key is queued before the fight is moved into the state; the answer then reads it back from
  // the stored copy.
  s.events.battles.push_back(fight.key);
  state.fights.push_back(std::move(fight));
  context.commit();
  return {{"ok", true}, {"fightKey", state.fights.back().key}};
}

}  // namespace bcr::testing
