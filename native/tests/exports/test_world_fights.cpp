// Fights met on journeys, and the world of the "sea-branches" scenario.
#include <map>
#include <set>

#include "support/record_kinds.h"
#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

// Drives fights met at sea through the exported calls, under a clock that moves only when a test
// advances it. SetUp logs in and makes the clock manual, so every timing below is exact.
// sailIntoFight chains the helpers: it fixes the encounter settings and the drawing seed, sends V1
// from AL to CU, then moves time in 10-second steps while announced polls for a fight key. That
// key is then passed to M16, M97 and M96 to read the fight's report, list its spoils and apply it.
// SeaBranches reuses the same helpers after loading a scenario whose answer lists four fight keys.
class WorldFights : public StandInTest {
 protected:
  // The base SetUp must run first; login and the manual clock follow, so no time passes between
  // calls unless a test calls advance.
  void SetUp() override {
    StandInTest::SetUp();
    login();
    control({{"cmd", "clock"}, {"mode", "manual"}});
  }
  // Moves the manual clock on by `seconds`; the tests time every journey and fight by these steps.
  void advance(std::int64_t seconds) { control({{"cmd", "clock"}, {"advance", seconds}}); }
  // nlohmann's parse throws on text that is not JSON, so a refusal message from M87 fails the test
  // here.
  json boat(const std::string& code) { return json::parse(call("M87", code)); }
  // The fight announced by the next loop answers, or "" when none is.
  std::string announced() {
    // At most 10 answers are read, so a steady stream of snacks cannot keep the poll going; it
    // ends early at the first answer whose snacks are empty.
    for (int i = 0; i < 10; ++i) {
      const json content = loop();
      // The fight event is looked for before the snacks are checked, so an answer that carries the
      // event and no snacks still yields its key.
      if (content.contains("vehicleInBattleEvent")) return content.at("vehicleInBattleEvent").at("fightKey");
      if (content.at("snacks").empty()) break;
    }
    return "";
  }
  // Sends V1 from AL to CU with drawing seed `seed` and moves the clock on
  // until the fight met on the way is announced; its key, or "" when none is.
  std::string sailIntoFight(std::uint64_t seed) {
    // Chance 1 and percent 50 are the values the first test sets by hand, where the encounter is
    // expected at 350 s of a 700 s journey.
    control({{"cmd", "encounters"}, {"chance", 1}, {"percent", 50}});
    control({{"cmd", "seed"}, {"value", seed}});
    // A refused departure returns "" at once instead of advancing the clock; callers assert that
    // the key is not empty.
    if (call("M78", "V1", "CU") != "OK") return "";
    std::string key;
    // At most 100 steps of 10 s, 1000 s of clock, ending at the first key; AL to CU takes 700 s,
    // so its halfway point lies well inside the bound.
    for (int i = 0; i < 100 && key.empty(); ++i) {
      advance(10);
      key = announced();
    }
    return key;
  }
};

// One journey AL -> CU that meets an opponent at 50 %, for each of a few seeds:
// the fight is resolved at once, holds the boat, is announced once, and M96
// applies it.
TEST_F(WorldFights, AnEncounterIsResolvedHeldAnnouncedOnceAndApplied) {
  // Collects "won", "lost" and "sunk" over the seeds; the last check needs each of the three at
  // least once.
  std::set<std::string> outcomes;
  bool tookDamage = false;
  // Each seed calls SetUp at its start and TearDown at its end, so every seed gets its own login,
  // manual clock and scenario load.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SetUp();
    // The scenario has to be loaded before M55 can choose AL; without it M55 answers that the
    // player cannot go to sea yet.
    ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "motor-boat"}}).value("ok", false));
    ASSERT_EQ(call("M55", "AL"), "OK");
    // Four perch go into V1's hold, so the sunk branch can check that the hold comes back empty.
    control({{"cmd", "event"}, {"kind", "inventory"}, {"location", "V1"}, {"code", "perch"}, {"quantity", 4}});
    // Every other boat is nearly sunk, so both ends of a fight show up.
    if (seed % 2 == 0) control({{"cmd", "set"}, {"pointer", "/vehicles/0/health"}, {"value", 6}});
    control({{"cmd", "encounters"}, {"chance", 1}, {"percent", 50}});
    control({{"cmd", "seed"}, {"value", seed}});
    ASSERT_EQ(call("M78", "V1", "CU"), "OK");
    // Drains whatever is already announced, so the polls below see only what the journey brings.
    while (announced() != "") {
    }
    // Read once to clear it; the M57 reads below then reflect only changes made after this point.
    call("M57");
    // AL to CU is 35 steps of 20 s, 700 s; 349 s is one second short of the halfway point, so no
    // fight yet, while the steps passed still set the flag.
    advance(349);
    EXPECT_EQ(announced(), "") << "the encounter lies at 50 %: 350 s of 700";
    EXPECT_EQ(call("M57"), "TRUE") << "the boat moved on";
    // The 350th second reaches the 50 % point, where the fight starts and M57 reports a change
    // again.
    advance(1);
    EXPECT_EQ(call("M57"), "TRUE") << "a fight starting";
    const std::string key = announced();
    // Only the length is compared with that of "fight-000001", so any twelve-character key passes.
    ASSERT_EQ(key.size(), std::string("fight-000001").size()) << seed;
    // A second poll finds nothing: the fight is not announced twice before a new login.
    EXPECT_EQ(announced(), "") << "announced exactly once";

    const json entry = json::parse(call("M16", key));
    ASSERT_TRUE(record_kinds::matches(entry, record_kinds::kFightLogEntry));
    const json& log = entry.at("log");
    ASSERT_GE(log.at("rounds").size(), 2u);
    ASSERT_LE(log.at("rounds").size(), 8u);
    std::map<std::string, std::int64_t> damage;
    std::string previous;
    const json& rounds = log.at("rounds");
    // The sides must alternate; `previous` starts empty, so the first round always passes that
    // check. Each side's damageDone is summed into `damage`.
    for (const json& round : rounds) {
      const std::string actor = round.at("actor");
      EXPECT_TRUE(actor == "F" || actor == "P");
      EXPECT_NE(actor, previous) << "the sides take turns";
      previous = actor;
      damage[actor] += round.at("damageDone").get<std::int64_t>();
    }
    std::int64_t taken = 0;
    // Damage taken over all rounds; across the twelve seeds at least one report must carry some.
    for (const json& round : rounds) taken += round.at("damageTaken").get<std::int64_t>();
    tookDamage = tookDamage || taken > 0;
    EXPECT_EQ(log.at("rounds")[0].at("actor"), log.at("whoFiredFirst"));
    for (const auto& [side, total] : damage) EXPECT_LT(total, 10000) << side;
    // Sea Breeze, the player's boat, must be named as winner when the player won and as loser
    // otherwise.
    const bool won = entry.at("youAre") == "WINNER";
    EXPECT_EQ(log.at("winner"), won ? "F" : "P") << "the player is the fisherman";
    EXPECT_EQ(won ? entry.at("winnerVehicleName") : entry.at("looserVehicleName"), "Sea Breeze");
    EXPECT_NE(entry.at("winnerPlayerName"), entry.at("looserPlayerName"));
    // M97 answers the spoil list for the key; its length must match the spoils in the log.
    const json spoils = json::parse(call("M97", key));
    EXPECT_TRUE(record_kinds::matches(spoils, record_kinds::kCombatSpoilList));
    ASSERT_EQ(spoils.size(), log.at("spoils").size());

    // Held at its step until the fight is finished, however long it waits.
    advance(2000);
    // 2000 s later V1 still sits at distanceDone 50, where the fight met it, and may not embark,
    // be equipped, change profession or set off elsewhere.
    json held = boat("V1");
    ASSERT_TRUE(held.contains("route"));
    EXPECT_EQ(held.at("route").at("distanceDone"), 50);
    const json options = json::parse(call("M61", "V1"));
    EXPECT_EQ(options.at("canEmbark"), false);
    EXPECT_EQ(options.at("canEquip"), false);
    EXPECT_EQ(json::parse(call("M58")).at("canChangeProffesion"), false);
    EXPECT_EQ(call("M78", "V1", "AL"), "The boat is in a fight.");

    // Announced again after a new login while it is not finished.
    control({{"cmd", "reopen"}});
    // An empty errorDescription means the new login went through; the unfinished fight must then
    // be announced again under the same key.
    ASSERT_EQ(envelope(call("M14", kPassphrase, "")).at("errorDescription"), "");
    EXPECT_EQ(announced(), key);
    // Cleared so that the TRUE after M96 comes from applying the fight.
    call("M57");

    call("M96", key);
    EXPECT_EQ(call("M57"), "TRUE");
    // The fisherman's end state in the log is what M96 must write onto V1: its crew count in both
    // branches, and its health when afloat.
    const json side = log.at("fishermanAtEnd");
    const json after = boat("V1");
    EXPECT_EQ(after.at("crewCount"), side.at("crewCount"));
    // Sunk: V1 is back at AL with health 0, an empty hold and no leave to embark.
    if (side.at("isSunken") == true) {
      outcomes.insert("sunk");
      EXPECT_EQ(after.at("anchoredAt"), "AL") << "towed home";
      EXPECT_EQ(after.at("health"), 0);
      EXPECT_EQ(after.at("inventory"), json::array());
      EXPECT_EQ(json::parse(call("M61", "V1")).at("canEmbark"), false);
    } else {
      outcomes.insert(won ? "won" : "lost");
      EXPECT_EQ(after.at("health"), side.at("vehicleHealth"));
      advance(349);
      EXPECT_EQ(boat("V1").at("route").at("distanceDone"), 99);
      advance(2);
      EXPECT_EQ(boat("V1").at("anchoredAt"), "CU") << "the journey went on from 50 %";
    }
    // Applying the same key again must leave the whole state unchanged, and M16 must still answer
    // for it.
    const json finished = state();
    call("M96", key);
    EXPECT_EQ(state(), finished) << "M96 is idempotent";
    EXPECT_NE(call("M16", key), "") << "the report stays readable";
    TearDown();
  }
  // Twelve seeds, every even one starting nearly sunk, must between them give a win, a loss and a
  // sinking.
  EXPECT_EQ(outcomes, (std::set<std::string>{"won", "lost", "sunk"}));
  EXPECT_TRUE(tookDamage) << "the report's damage taken is filled";
}

// Many seeded fights, as fisherman and as pirate, from a whole hull and from
// a battered one: each side's "damage taken" adds up to the health it lost,
// the opening shot and a sinking shot included.
TEST_F(WorldFights, EachSidesDamageTakenAddsUpToTheHealthItLost) {
  // `fresh` is the first boat as the at-sea scenario loads it; every seed starts from a copy of
  // it.
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "at-sea"}}).value("ok", false));
  const json fresh = state().at("vehicles").at(0);
  struct Seen {
    int openingHits = 0;  // the first shot hit the player's boat
    int playerSunk = 0;
    int opponentSunk = 0;
  } seen;
  // Even seeds play the pirate, multiples of 3 start at health 9, and seeds leaving 1 when divided
  // by 4 carry cannon-mk2. Seed 3 is a fisherman at health 9 with the stock weapon; seed 5 a
  // fisherman at full health with cannon-mk2.
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const bool pirate = seed % 2 == 0;
    json boat = fresh;
    const std::int64_t start = seed % 3 == 0 ? 9 : fresh.at("maxHealth").get<std::int64_t>();
    boat["health"] = start;
    if (seed % 4 == 1) boat["weapons"][0]["code"] = "cannon-mk2";  // to sink the opponent now and then
    // The whole boat is written back, so health and weapons left by the previous seed's fight do
    // not carry over.
    control({{"cmd", "set"}, {"pointer", "/vehicles/0"}, {"value", boat}});
    control({{"cmd", "set"}, {"pointer", "/profession"}, {"value", pirate ? "PIRATE" : "FISHERMAN"}});
    const std::string key = sailIntoFight(seed);
    ASSERT_FALSE(key.empty());
    const json log = json::parse(call("M16", key)).at("log");
    const std::string own = pirate ? "P" : "F";
    // Damage taken and done are summed under each round's actor.
    std::map<std::string, std::int64_t> taken;
    std::map<std::string, std::int64_t> done;
    for (const json& round : log.at("rounds")) {
      taken[round.at("actor")] += round.at("damageTaken").get<std::int64_t>();
      done[round.at("actor")] += round.at("damageDone").get<std::int64_t>();
    }
    const std::string other = pirate ? "F" : "P";
    const json& ownEnd = log.at(pirate ? "pirateAtEnd" : "fishermanAtEnd");
    const json& otherEnd = log.at(pirate ? "fishermanAtEnd" : "pirateAtEnd");
    // The player's side took exactly the health it lost: starting at 9 and ending at 3 means 6
    // taken.
    EXPECT_EQ(taken[own], start - ownEnd.at("vehicleHealth").get<std::int64_t>());
    // The opponent's hull is not told; afloat, it lost every point the player's shots did.
    if (otherEnd.at("isSunken") == true) {
      // Sunk, it took some damage but no more than the player dealt, as a sinking shot may exceed
      // the hull that was left.
      EXPECT_GT(taken[other], 0);
      EXPECT_LE(taken[other], done[own]);
    } else {
      EXPECT_EQ(taken[other], done[own]);
    }
    // Counts fights where the opponent fired first and hit.
    const json& opening = log.at("rounds").at(0);
    if (opening.at("actor") == other && opening.at("damageDone").get<std::int64_t>() > 0) ++seen.openingHits;
    if (ownEnd.at("isSunken") == true) ++seen.playerSunk;
    if (otherEnd.at("isSunken") == true) ++seen.opponentSunk;
    // Each fight is applied before the next seed; the first test shows that a boat in an unapplied
    // fight is refused a journey.
    call("M96", key);
  }
  // The seeds must between them include an opening hit, a sunk player and a sunk opponent, so the
  // sums above were checked in each of those cases.
  EXPECT_GT(seen.openingHits, 0);
  EXPECT_GT(seen.playerSunk, 0);
  EXPECT_GT(seen.opponentSunk, 0);
}

// A boat whose crew was killed is repaired in its home port and fires again
// in its next fight.
TEST_F(WorldFights, ARepairedBoatFightsWithAFullCrew) {
  // Health 30 and no crew, then M73: after 1000 s the hull must be whole and the crew back at 6.
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "at-sea"}}).value("ok", false));
  control({{"cmd", "set"}, {"pointer", "/vehicles/0/health"}, {"value", 30}});
  control({{"cmd", "set"}, {"pointer", "/vehicles/0/crewCount"}, {"value", 0}});
  ASSERT_EQ(call("M73", "V1"), "OK");
  advance(1000);
  ASSERT_EQ(boat("V1").at("health"), boat("V1").at("maxHealth"));
  EXPECT_EQ(boat("V1").at("crewCount"), 6);
  const std::string key = sailIntoFight(5);
  ASSERT_FALSE(key.empty());
  const json entry = json::parse(call("M16", key));
  // Side F must fire in at least one round of the seed-5 fight; the whole entry is printed if it
  // does not.
  bool fired = false;
  for (const json& round : entry.at("log").at("rounds")) {
    if (round.at("actor") == "F") fired = fired || round.at("fired") == true;
  }
  EXPECT_TRUE(fired) << entry.dump();
}

// Loads the sea-branches scenario after the base setup and keeps the fight keys its answer lists,
// in the order they are later announced.
class SeaBranches : public WorldFights {
 protected:
  void SetUp() override {
    WorldFights::SetUp();
    const json answer = control({{"cmd", "scenario"}, {"name", "sea-branches"}});
    ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
    m_keys = answer.at("fightKeys");
  }
  // The fight keys from the scenario answer, a JSON array that tests index and read as strings.
  json m_keys;
};

TEST_F(SeaBranches, TheFleetHasABoatInEveryState) {
  const json world = json::parse(call("M58"));
  ASSERT_TRUE(record_kinds::matches(world, record_kinds::kWorldLoop));
  // Counts anchored boats per city and moving boats per route and step; a key such as "ALCU20" is
  // a boat going from AL to CU at distanceDone 20.
  std::map<std::string, int> anchoredAt;
  std::map<std::string, int> onStep;
  std::set<std::string> routes;
  for (const json& v : world.at("vechicles")) {
    // An anchored boat must have no route, and a moving one no anchoredAt.
    if (v.at("isAnchored") == true) {
      ++anchoredAt[v.at("anchoredAt")];
      EXPECT_FALSE(v.contains("route"));
      continue;
    }
    EXPECT_FALSE(v.contains("anchoredAt"));
    const json& r = v.at("route");
    routes.insert(r.at("startPoint").get<std::string>() + r.at("destinationPoint").get<std::string>());
    ++onStep[r.at("startPoint").get<std::string>() + r.at("destinationPoint").get<std::string>() +
             std::to_string(r.at("distanceDone").get<int>())];
  }
  EXPECT_EQ(anchoredAt["AL"], 3);
  EXPECT_EQ(anchoredAt["X"], 12);
  EXPECT_EQ(onStep["ALCU20"], 2) << "two boats on one step";
  // Each of these start-destination pairs must be sailed by at least one boat.
  for (const char* route : {"XAL", "XTI", "ALTI", "FEY", "YTI", "CUFE"}) EXPECT_TRUE(routes.count(route)) << route;
  EXPECT_FALSE(world.at("vechicles")[4].contains("engine")) << "V5 has no engine";
  // Cities come in the order AL, CU, FE, TI, so index 2 is FE, 0 is AL and 3 is TI.
  EXPECT_EQ(world.at("cities")[2].at("facilities"), json::array());
  EXPECT_EQ(world.at("cities")[0].at("facilities")[1].at("work").at("product").at("code"), "cannon-mk1");
  EXPECT_EQ(world.at("cities")[3].at("facilities")[1].at("type"), "shipyard");
}

TEST_F(SeaBranches, EveryOptionFlagIsBothTrueAndFalseSomewhere) {
  std::map<std::string, std::set<bool>> seen;
  // Gathers, per key, every boolean value met in any options answer; values of other types are
  // skipped.
  const auto collect = [&](const std::string& text) {
    const json options = json::parse(text);
    for (const auto& [key, value] : options.items()) {
      if (value.is_boolean()) seen[key].insert(value.get<bool>());
    }
  };
  // Options for boats V1 to V25, for each city, and for each facility type in each city.
  for (int i = 1; i <= 25; ++i) collect(call("M61", "V" + std::to_string(i)));
  for (const char* city : {"AL", "CU", "FE", "TI"}) {
    collect(call("M59", city));
    for (const char* type : {"mine", "factory", "research-centre"}) collect(call("M60", city, type));
  }
  for (const char* key : {"canEquip", "canEmbark", "canRepair", "canPayForRepair", "canAddMine", "canAddFactory",
                          "canAddResearchCentre", "canOpenInventory", "canDismantle", "canUpgrade", "canAssignNewWork",
                          "canCancelWork", "canSetAutoWork", "isAutoWorkSet"}) {
    // Each flag must appear as both false and true somewhere in the scenario.
    EXPECT_EQ(seen[key], (std::set<bool>{false, true})) << key;
  }
  // M65 lists nothing for TI and something for AL; of the M84 answers, V1's has items, V22's an
  // empty list and V4's no Items at all.
  EXPECT_EQ(call("M65", "TI"), "[]");
  EXPECT_FALSE(json::parse(call("M65", "AL")).empty());
  EXPECT_FALSE(json::parse(call("M84", "V1")).at("Items").empty());
  EXPECT_TRUE(json::parse(call("M84", "V22")).at("Items").empty()) << "FE's store is empty";
  EXPECT_FALSE(json::parse(call("M84", "V4")).contains("Items")) << "X has no store";
}

TEST_F(SeaBranches, ItsFightsAreAnnouncedOnePerAnswerAndCoverEveryEnd) {
  ASSERT_EQ(m_keys.size(), 4u);
  // The four keys come one per loop answer, in the order of `m_keys`, and a fifth poll finds none.
  for (const auto& key : m_keys) EXPECT_EQ(announced(), key);
  EXPECT_EQ(announced(), "");
  std::set<std::string> ends;
  for (const auto& key : m_keys) {
    const json entry = json::parse(call("M16", key.get<std::string>()));
    ASSERT_TRUE(record_kinds::matches(entry, record_kinds::kFightLogEntry));
    const json& log = entry.at("log");
    // Each end is the player's role plus F and/or P for the sunk sides; "LOOSERFP", for example,
    // is a loss with both boats sunk.
    ends.insert(entry.at("youAre").get<std::string>() + (log.at("fishermanAtEnd").at("isSunken") == true ? "F" : "") +
                (log.at("pirateAtEnd").at("isSunken") == true ? "P" : ""));
  }
  EXPECT_EQ(ends, (std::set<std::string>{"WINNERP", "LOOSERF", "WINNER", "LOOSERFP"}));
  EXPECT_TRUE(json::parse(call("M16", m_keys[2].get<std::string>())).at("log").at("rounds").empty());
}

}  // namespace
