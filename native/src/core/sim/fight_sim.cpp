/*
 * Resolves one boat fight between the player and a generated opponent into a FightRecord, entirely
 * from a seeded generator, so the same seed, state, boat and names give the same fight. resolve
 * builds both fighters and lets them trade shots alternately for 2 to 8 rounds. It then books each
 * hull loss into the target's own rows and picks a winner and spoils. The order of generator draws
 * is part of the result: adding or moving a draw changes every fight for a given seed.
 */
#include "core/sim/fight_sim.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <random>

#include "core/model/catalogue.h"

namespace bcr::fights {

namespace {

struct Gun {
  std::int64_t attack;
  // accuracy and critical are probabilities: a hit needs a draw below accuracy, and only a hit
  // draws again against critical.
  double accuracy;
  double critical;
  AmmoType ammo;
};

struct Fighter {
  Side side;
  std::vector<Gun> guns;
  std::int64_t health;
  std::int64_t crew;
  // The sum of damageDone, not capped by the hull the target had left; it only breaks ties of
  // health.
  std::int64_t damageDealt = 0;
  bool sunk = false;
};

constexpr std::array kBoatNames = {"Black Gull", "Grey Shark", "Rusty Hook", "Storm Petrel",
                                   "Sea Wolf",   "Salt Crow",  "Iron Eel",   "Night Heron"};
constexpr std::array kCaptains = {"Redbeard", "Mad Molly", "Old Grimsby", "Cutlass Kate", "Silent Sven", "Bluebeard"};

// The first name from `names`, starting at a drawn place, that no boat of the
// player bears and that is not the player's own name.
template <std::size_t N>
std::string freeName(const std::array<const char*, N>& names, const GameState& state, const std::string& userName,
                     std::mt19937_64& rng) {
  // The scan starts at a random name and wraps; if every name is taken, the starting name gets "
  // II".
  const std::size_t start = std::uniform_int_distribution<std::size_t>(0, N - 1)(rng);
  for (std::size_t i = 0; i < N; ++i) {
    const std::string name = names[(start + i) % N];
    const bool taken = name == userName || std::any_of(state.vehicles.begin(), state.vehicles.end(),
                                                       [&](const VehicleState& v) { return v.label == name; });
    if (!taken) return name;
  }
  return std::string(names[start]) + " II";
}

Fighter playerFighter(const GameState& state, const VehicleState& boat) {
  Fighter f{sideOf(state.profession), {}, boat.health, boat.crewCount};
  for (const auto& weapon : boat.weapons) {
    // Weapons whose code the catalogue lacks add no gun.
    if (const catalogue::PartStats* stats = catalogue::findPart(weapon.code)) {
      f.guns.push_back({stats->attackPoints, stats->accuracy, stats->criticalHitProbability, weapon.ammoType});
    }
  }
  // Without a gun the crew fires muskets.
  if (f.guns.empty()) f.guns.push_back({4, 0.5, 0.02, AmmoType::AntiInfantry});
  return f;
}

Fighter opponentFighter(const GameState& state, std::mt19937_64& rng) {
  auto pick = [&](std::int64_t low, std::int64_t high) { return std::uniform_int_distribution(low, high)(rng); };
  // Hull 60 to 120, crew 4 to 8, and one or two guns of attack 8 to 20 and accuracy 0.50 to 0.70
  // in steps of 0.01.
  Fighter f{otherSide(sideOf(state.profession)), {}, pick(60, 120), pick(4, 8)};
  const std::int64_t guns = pick(1, 2);
  for (std::int64_t i = 0; i < guns; ++i) {
    f.guns.push_back(
        {pick(8, 20), 0.5 + static_cast<double>(pick(0, 20)) / 100.0, 0.05, *ammoTypeFromNumber(pick(0, 1))});
  }
  return f;
}

// One shot of the log, with the hull the target lost to it: the damage done,
// or what the hull still had when the shot sinks it.
struct Shot {
  FightRound round;
  std::int64_t hullLost = 0;
};

Shot shoot(Fighter& shooter, Fighter& target, std::size_t shot, std::mt19937_64& rng) {
  Shot out;
  FightRound& r = out.round;
  r.actor = shooter.side;
  // Guns take turns by the side's own shot count: with two guns, shots 0, 1 and 2 use guns 0, 1
  // and 0.
  const Gun& gun = shooter.guns[shot % shooter.guns.size()];
  r.ammoType = gun.ammo;
  // A sunk or crewless boat still gets a row, marked as not fired, with no damage.
  if (shooter.sunk || shooter.crew <= 0) {
    r.fired = false;
    return out;
  }
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const bool hit = unit(rng) < gun.accuracy;
  r.critical = hit && unit(rng) < gun.critical;
  if (!hit) return out;
  const bool piercing = gun.ammo == AmmoType::ArmorPiercing;
  const double factor = (piercing ? 1.5 : 0.75) * (r.critical ? 2.0 : 1.0);
  // Damage is truncated and at least 1. Attack 10 gives 7 normally and 15 on a critical, or 15 and
  // 30 with armor-piercing ammo.
  r.damageDone = std::max<std::int64_t>(1, static_cast<std::int64_t>(static_cast<double>(gun.attack) * factor));
  // Armor-piercing always costs one crew member; other ammo costs attack/5, plus one on a
  // critical, so attack 10 on a critical kills 3.
  r.damageToCrew = piercing ? 1 : gun.attack / 5 + (r.critical ? 1 : 0);
  const std::int64_t before = target.health;
  target.health = std::max<std::int64_t>(0, target.health - r.damageDone);
  target.crew = std::max<std::int64_t>(0, target.crew - r.damageToCrew);
  target.sunk = target.health == 0;
  shooter.damageDealt += r.damageDone;
  // hullLost is capped by the health left: 15 damage on a 5-point hull loses 5.
  out.hullLost = before - target.health;
  return out;
}

// The row of `side`'s shot that books a hit it took from shot `hit`: its
// latest shot before the hit (the shot the hit answers), or its first shot
// when the hit came before it fired at all (the opening shot).
std::optional<std::size_t> bookingRow(const std::vector<FightRound>& rounds, std::size_t hit, Side side) {
  // Counts down from hit-1 to 0; the unsigned index cannot go below zero.
  for (std::size_t i = hit; i-- > 0;) {
    if (rounds[i].actor == side) return i;
  }
  for (std::size_t i = hit + 1; i < rounds.size(); ++i) {
    if (rounds[i].actor == side) return i;
  }
  return std::nullopt;
}

// Books every hull point lost into the target's own rows, so that a side's
// damage taken adds up to the health it lost over the fight.
void takeReturnFire(std::vector<FightRound>& rounds, const std::vector<std::int64_t>& hullLost) {
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    if (hullLost[i] <= 0) continue;
    // Example with shots P0, O1, P2: a hit by P0 is booked on O1 because O had not fired yet, a
    // hit by O1 goes on P0, and a hit by P2 goes on O1.
    if (const auto row = bookingRow(rounds, i, otherSide(rounds[i].actor))) rounds[*row].damageTaken += hullLost[i];
  }
}

std::vector<FightSpoil> spoilsWon(Profession profession, std::mt19937_64& rng) {
  auto pick = [&](std::int64_t low, std::int64_t high) { return std::uniform_int_distribution(low, high)(rng); };
  if (profession == Profession::Pirate) {
    std::vector<FightSpoil> out{{"scrap-metal", pick(1, 3)}};
    if (pick(0, 1) == 1) out.push_back({"old-anchor", 1});
    return out;
  }
  constexpr std::array kFish = {"cod", "tuna", "eel", "pike"};
  const auto first = static_cast<std::size_t>(pick(0, 3));
  std::vector<FightSpoil> out{{kFish[first], pick(1, 3)}};
  // The second fish follows the first in the list, wrapping, so pike is followed by cod.
  if (pick(0, 1) == 1) out.push_back({kFish[(first + 1) % kFish.size()], pick(1, 2)});
  return out;
}

// Half of each of the first kinds in the boat's cargo, rounded up.
std::vector<FightSpoil> spoilsLost(const GameState& state, const VehicleState& boat) {
  std::vector<FightSpoil> out;
  if (const InventoryLocation* hold = state.findLocation(boat.code)) {
    for (const auto& item : hold->items) {
      // Only the first three kinds with stock count; 5 units lose 3, and 1 unit loses 1.
      if (item.quantity > 0 && out.size() < 3) out.push_back({item.code, (item.quantity + 1) / 2});
    }
  }
  return out;
}

}  // namespace

std::string fightKey(std::int64_t id) {
  char key[32];
  // Only the last six digits are kept: id 1234567 gives "fight-234567".
  std::snprintf(key, sizeof key, "fight-%06lld", static_cast<long long>(id % 1000000));
  return key;
}

FightRecord resolve(const GameState& state, const VehicleState& boat, const std::string& userName,
                    const std::string& key, std::int64_t time, std::int64_t step, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  Fighter player = playerFighter(state, boat);
  Fighter opponent = opponentFighter(state, rng);
  const std::string opponentBoat = freeName(kBoatNames, state, userName, rng);
  const std::string opponentCaptain = freeName(kCaptains, state, userName, rng);
  char opponentCode[16];
  std::snprintf(opponentCode, sizeof opponentCode, "NPC-%04d", static_cast<int>(seed % 10000));

  FightRecord fight;
  fight.key = key;
  fight.vehicleCode = boat.code;
  fight.vehicleName = boat.label;
  fight.pointOnRoute = step;
  fight.time = time;
  const bool playerFirst = std::uniform_int_distribution(0, 1)(rng) == 0;
  fight.whoFiredFirst = playerFirst ? player.side : opponent.side;
  const int rounds = std::uniform_int_distribution(2, 8)(rng);
  std::vector<std::int64_t> hullLost;
  for (int i = 0; i < rounds; ++i) {
    // The sides alternate: the player shoots on even rounds when it fires first, and on odd ones
    // otherwise.
    const bool playerShoots = (i % 2 == 0) == playerFirst;
    Fighter& shooter = playerShoots ? player : opponent;
    Fighter& target = playerShoots ? opponent : player;
    Shot shot = shoot(shooter, target, static_cast<std::size_t>(i / 2), rng);
    fight.rounds.push_back(shot.round);
    hullLost.push_back(shot.hullLost);
    // The fight stops after a sinking, but never before the second row, so a fight that ends at
    // the first shot still logs the sunk side's unfired row.
    if ((player.sunk || opponent.sunk) && i >= 1) break;
  }
  takeReturnFire(fight.rounds, hullLost);
  // Sinking the opponent wins and a sunk player loses. Otherwise more health wins, and equal
  // health goes to the player when its damage dealt is at least the opponent's.
  const bool playerWins =
      opponent.sunk ||
      (!player.sunk && (player.health > opponent.health ||
                        (player.health == opponent.health && player.damageDealt >= opponent.damageDealt)));
  Fighter& fisherman = player.side == Side::Fisherman ? player : opponent;
  Fighter& pirate = player.side == Side::Fisherman ? opponent : player;
  fight.fisherman = {fisherman.health, fisherman.crew, fisherman.sunk};
  fight.pirate = {pirate.health, pirate.crew, pirate.sunk};
  fight.winner = playerWins ? player.side : opponent.side;
  fight.youAre = playerWins ? FightOutcome::Winner : FightOutcome::Looser;
  fight.winnerVehicleName = playerWins ? boat.label : opponentBoat;
  fight.looserVehicleName = playerWins ? opponentBoat : boat.label;
  fight.winnerPlayerName = playerWins ? userName : opponentCaptain;
  fight.looserPlayerName = playerWins ? opponentCaptain : userName;
  fight.winnerVehicleCode = playerWins ? boat.code : opponentCode;
  fight.looserVehicleCode = playerWins ? opponentCode : boat.code;
  // Spoils are drawn last, after the winner is known, from the same generator.
  fight.spoils = playerWins ? spoilsWon(state.profession, rng) : spoilsLost(state, boat);
  return fight;
}

Side ownSide(const FightRecord& fight) {
  // The record stores only the winner's side, so a loser's own side is the other one.
  return fight.youAre == FightOutcome::Looser ? otherSide(fight.winner) : fight.winner;
}

const FightSide& playerSide(const FightRecord& fight) {
  return ownSide(fight) == Side::Pirate ? fight.pirate : fight.fisherman;
}

}  // namespace bcr::fights
