// The world and fleet through the exports: going to sea, journeys on every
// route in both directions, facilities and their work, equipment, repairs,
// professions and the dirty flag.
#include <algorithm>
#include <cmath>

#include "support/record_kinds.h"
#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

// Checks the world and fleet rules through the exported calls, with encounters off and a clock
// that moves only when a test advances it. SetUp logs in, makes the clock manual and sets the
// encounter chance to 0, so journeys run uninterrupted. goToSea loads the motor-boat scenario and
// picks a home city; set writes straight into the state and then reads M57, so each test's flag
// checks see only changes made by the calls under test. snacks and ore read loop answers, and
// journeys, mines, factories, research and repairs are timed with advance.
class WorldRules : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    login();
    control({{"cmd", "clock"}, {"mode", "manual"}});
    // Chance 0: no fight can interrupt a journey or hold a boat.
    control({{"cmd", "encounters"}, {"chance", 0}});
  }

  // A player who has just chosen `city` as home, with the dirty flag read.
  void goToSea(const char* city = "AL") {
    ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "motor-boat"}}).value("ok", false));
    ASSERT_EQ(call("M55", city), "OK");
    ASSERT_EQ(call("M57"), "TRUE");
  }
  void advance(std::int64_t seconds) { control({{"cmd", "clock"}, {"advance", seconds}}); }
  json world() { return json::parse(call("M58")); }
  json boat(const std::string& code) { return json::parse(call("M87", code)); }
  // Fails the test unless the control answers ok, then reads M57 so the write itself is not seen
  // as a change by later flag checks.
  void set(const std::string& pointer, const json& value) {
    ASSERT_TRUE(control({{"cmd", "set"}, {"pointer", pointer}, {"value", value}}).value("ok", false));
    call("M57");
  }
  // Every snack of the next loop answers, until one comes without.
  std::vector<std::string> snacks() {
    std::vector<std::string> out;
    for (int i = 0; i < 20; ++i) {
      const json content = loop();
      if (content.at("snacks").empty()) break;
      out.push_back(content.at("snacks")[0].at("message"));
    }
    return out;
  }
  // Reads one resource from a fresh loop answer; json::at throws if the code is absent.
  std::int64_t ore(const char* code) { return loop().at("resources").at(code); }
};

TEST_F(WorldRules, GoingToSeaGivesAHomeCityTheFirstBoatAndTheGrant) {
  // Before a scenario is loaded M55 is refused and the flag stays FALSE; before a home is chosen
  // M56 answers SAT-LAKE, afterwards the chosen city.
  EXPECT_EQ(call("M55", "AL"), "You cannot go to sea yet.");
  EXPECT_EQ(call("M57"), "FALSE");
  ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "motor-boat"}}).value("ok", false));
  EXPECT_EQ(call("M55", "ZZ"), "Unknown city ZZ.");
  EXPECT_EQ(call("M56"), "SAT-LAKE");
  ASSERT_EQ(call("M55", "FE"), "OK");
  EXPECT_EQ(call("M55", "AL"), "Home city already chosen.");
  EXPECT_EQ(call("M56"), "FE");
  EXPECT_EQ(call("M57"), "TRUE");
  EXPECT_EQ(call("M57"), "FALSE") << "read and cleared";
  EXPECT_EQ(call("M35", "motor-boat"), "TRUE");
  const json w = world();
  EXPECT_TRUE(record_kinds::matches(w, record_kinds::kWorldLoop));
  ASSERT_EQ(w.at("cities").size(), 4u);
  const char* order[] = {"AL", "CU", "FE", "TI"};
  // Cities come in the order AL, CU, FE, TI, and only FE, index 2, is marked as home.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(w.at("cities")[i].at("base").at("code"), order[i]);
    EXPECT_EQ(w.at("cities")[i].at("isHomeCity"), i == 2);
  }
  ASSERT_EQ(w.at("vechicles").size(), 1u);
  const json& v1 = w.at("vechicles")[0];
  EXPECT_EQ(v1.at("base").at("code"), "V1");
  EXPECT_EQ(v1.at("base").at("label"), "Sea Breeze");
  EXPECT_EQ(v1.at("isAnchored"), true);
  EXPECT_EQ(v1.at("anchoredAt"), "FE");
  EXPECT_FALSE(v1.contains("route"));
  const json content = loop();
  // The grant the player starts with; the home store at FE holds 120, twice AL's 60.
  EXPECT_EQ(content.at("resources"), json({{"fe", 300}, {"al", 100}, {"cu", 50}, {"ti", 20}}));
  EXPECT_GE(content.at("newInventoryEvents"), 1);
  EXPECT_DOUBLE_EQ(json::parse(call("M28", "FE")).at("MaxCapacity").get<double>(), 120.0);
  EXPECT_DOUBLE_EQ(json::parse(call("M28", "AL")).at("MaxCapacity").get<double>(), 60.0);
}

// The map step the client draws a boat on, for a journey p % done along n
// steps: forward it counts up from step 1, backward down from step n.
std::int64_t expectedStep(std::int64_t n, std::int64_t p, bool reversed) {
  // Forward: ceil(n·p/100) held within 1..n; for n = 35, p = 50 that is ceil(17.5) = 18, and p = 0
  // still gives step 1.
  if (!reversed) return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::ceil(n * p / 100.0)), 1, n);
  // Backward: ceil of n − n·p/100, at least 1 and at most n; for n = 35, p = 50 it is 18, p = 0
  // gives 35 and p = 100 gives 1.
  return std::min<std::int64_t>(static_cast<std::int64_t>(std::ceil(std::max(1.0, n - n * p / 100.0))), n);
}

// One route of the map, its two ends and its number of steps; the test expects 10 distance and 20
// s per step.
struct RouteCase {
  const char* from;
  const char* to;
  std::int64_t steps;
};

TEST_F(WorldRules, ABoatSailsEveryRouteBothWaysStepByStepAndAnchorsWithASnack) {
  goToSea();
  // Seven routes, each sailed both ways: fourteen journeys by one boat moved to each start in
  // turn.
  const RouteCase routes[] = {{"AL", "X", 11}, {"AL", "CU", 35}, {"CU", "FE", 9}, {"FE", "X", 9},
                              {"FE", "Y", 22}, {"TI", "Y", 13},  {"TI", "X", 47}};
  for (const RouteCase& r : routes) {
    for (const bool reversed : {false, true}) {
      const std::string from = reversed ? r.to : r.from;
      const std::string to = reversed ? r.from : r.to;
      set("/vehicles/0/anchoredAt", from);
      // Drains earlier messages so the snacks read after arrival belong to this journey.
      snacks();
      ASSERT_EQ(call("M78", "V1", to), "OK") << from << "->" << to;
      EXPECT_EQ(call("M57"), "TRUE");
      json route = boat("V1").at("route");
      EXPECT_EQ(route.at("distanceDone"), 0);
      // For AL to CU, 35 steps: distance 350 and 700 s.
      EXPECT_EQ(route.at("distance"), r.steps * 10);
      EXPECT_EQ(route.at("expectedArrivalTime").get<std::int64_t>() - route.at("departureTime").get<std::int64_t>(),
                r.steps * 20)
          << "a steam engine sails at speed 1";
      // A forward journey starts drawn on step 1, a backward one on step n.
      std::int64_t step = expectedStep(r.steps, 0, reversed);
      EXPECT_EQ(step, reversed ? r.steps : 1);
      // Every 3 s, until 3 s before the due time, M57 must read TRUE exactly when the drawn step
      // changes. For 11 steps the loop stops after 219 s, and the 10 s below pass the 220 s
      // arrival.
      for (int second = 0; second < r.steps * 20 - 3; second += 3) {
        advance(3);
        const json now = boat("V1");
        ASSERT_TRUE(now.contains("route")) << from << "->" << to << " at " << second;
        const std::int64_t next = expectedStep(r.steps, now.at("route").at("distanceDone"), reversed);
        EXPECT_EQ(call("M57"), next != step ? "TRUE" : "FALSE") << from << "->" << to << " at " << second;
        step = next;
      }
      advance(10);
      const json anchored = boat("V1");
      EXPECT_EQ(anchored.at("isAnchored"), true);
      EXPECT_EQ(anchored.at("anchoredAt"), to);
      EXPECT_FALSE(anchored.contains("route"));
      EXPECT_EQ(call("M57"), "TRUE");
      const std::vector<std::string> told = snacks();
      ASSERT_FALSE(told.empty());
      // rfind from position 0 only matches at the start, so this checks that the message begins
      // with the text.
      EXPECT_EQ(told[0].rfind("Sea Breeze arrived at ", 0), 0u) << told[0];
    }
  }
}

TEST_F(WorldRules, JourneyRefusalsChangeNothing) {
  goToSea();
  // Every refusal below must leave the state exactly as it was.
  const json before = state();
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"V9", "CU"}, "Unknown vehicle."},
      {{"V1", "TI"}, "No route to TI."},
      {{"V1", "AL"}, "No route to AL."},
      {{"V1", "ZZZ\n"}, "No route to that."},
  };
  // An unknown boat, a city with no route from AL, the city the boat is at, and a text that names
  // no place.
  for (const auto& [args, refusal] : cases) EXPECT_EQ(call("M78", args[0], args[1]), refusal);
  EXPECT_EQ(state(), before);
  set("/vehicles/0/health", 0);
  // Health 0 stops a departure; once a repair is running, the refusal names the repair instead.
  EXPECT_EQ(call("M78", "V1", "CU"), "The boat is too damaged to sail.");
  ASSERT_EQ(call("M73", "V1"), "OK");
  EXPECT_EQ(call("M78", "V1", "CU"), "The boat is being repaired.");
  EXPECT_EQ(json::parse(call("M61", "V1")).at("canEmbark"), false);
}

TEST_F(WorldRules, FacilitiesAreBuiltUpgradedAndDismantledForTheirOre) {
  goToSea();
  set("/ores", {{"fe", 1000}, {"al", 200}, {"cu", 100}, {"ti", 10}});
  // With 1000 fe a mine may be added in CU; building it takes 50 fe.
  EXPECT_EQ(json::parse(call("M59", "CU")).at("canAddMine"), true);
  ASSERT_EQ(call("M62", "CU", "mine"), "OK");
  EXPECT_EQ(call("M57"), "TRUE");
  EXPECT_EQ(ore("fe"), 950);
  // One mine per city; unknown facility types and cities are refused by name.
  EXPECT_EQ(call("M62", "CU", "mine"), "This city already has a mine.");
  EXPECT_EQ(json::parse(call("M59", "CU")).at("canAddMine"), false);
  EXPECT_EQ(call("M62", "CU", "castle"), "Unknown facility type.");
  EXPECT_EQ(call("M62", "QQ", "mine"), "Unknown city.");
  set("/ores/ti", 9);
  // A research centre costs 10 ti: with 9 the answer names both amounts and the option is off,
  // with 10 it is on.
  EXPECT_EQ(call("M62", "TI", "research-centre"), "Not enough ore: need 10 ti, have 9.");
  EXPECT_EQ(json::parse(call("M59", "TI")).at("canAddResearchCentre"), false);
  set("/ores/ti", 10);
  EXPECT_EQ(json::parse(call("M59", "TI")).at("canAddResearchCentre"), true);
  // A new mine is level 1; four upgrades bring it to 5, where a fifth is refused and canUpgrade
  // turns off.
  for (int level = 1; level < 5; ++level) ASSERT_EQ(call("M63", "CU", "mine"), "OK") << level;
  EXPECT_EQ(call("M63", "CU", "mine"), "Already at the highest level.");
  EXPECT_EQ(call("M63", "AL", "mine"), "No mine in Alderon.");
  const json options = json::parse(call("M60", "CU", "mine"));
  EXPECT_EQ(options.at("canUpgrade"), false);
  EXPECT_EQ(options.at("canDismantle"), true);
  // Dismantling a level-5 mine returns 275 fe, 50 al, 15 cu and no ti.
  EXPECT_EQ(options.at("dismantleGain"), json({{"fe", 275}, {"al", 50}, {"cu", 15}, {"ti", 0}}));
  const json cuMine = world().at("cities")[1].at("facilities")[0];
  EXPECT_EQ(cuMine.at("base").at("level"), 5);
  EXPECT_EQ(cuMine.at("rate"), 50);
  EXPECT_EQ(cuMine.at("oreType"), "cu");
  EXPECT_EQ(cuMine.at("work").at("product").at("code"), "ore-cu");
  // fe is read just before M64 so the gain is measured alone; a second M64 finds no mine.
  const std::int64_t fe = ore("fe");
  ASSERT_EQ(call("M64", "CU", "mine"), "OK");
  EXPECT_EQ(ore("fe"), fe + 275);
  EXPECT_EQ(call("M64", "CU", "mine"), "No mine in Cudworth.");
}

TEST_F(WorldRules, MinesYieldOrePerCycleWithoutDirtyingTheWorld) {
  goToSea();
  ASSERT_EQ(call("M62", "AL", "mine"), "OK");
  call("M57");
  // An AL mine yields 10 al per 60 s: nothing after 59 s, +10 at 60 s, and 660 s in all give 11
  // cycles, +110.
  const std::int64_t before = ore("al");
  advance(59);
  EXPECT_EQ(ore("al"), before);
  advance(1);
  EXPECT_EQ(ore("al"), before + 10);
  advance(600);
  EXPECT_EQ(ore("al"), before + 110);
  EXPECT_EQ(call("M57"), "FALSE") << "a mine cycle is pure progress";
  // M70 on a mine is refused.
  EXPECT_EQ(call("M70", "AL", "mine"), "A mine cannot stop.");
}

TEST_F(WorldRules, AFactoryMakesItsProductAndAutoWorkStartsItAgain) {
  goToSea();
  set("/ores", {{"fe", 1000}, {"al", 200}, {"cu", 100}, {"ti", 10}});
  // Without a factory M66 lists nothing; once built, its first product is prod-cannon-mk1.
  EXPECT_EQ(call("M66", "AL"), "[]");
  ASSERT_EQ(call("M62", "AL", "factory"), "OK");
  const json items = json::parse(call("M66", "AL"));
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items[0].at("code"), "prod-cannon-mk1");
  // Unknown items and items whose research is not done are refused, and M70 with no work in hand
  // is refused too.
  EXPECT_EQ(call("M69", "AL", "prod-nothing"), "Unknown item prod-nothing.");
  EXPECT_EQ(call("M69", "AL", "prod-cargo-plate-mk1"), "Research Cargo plates first.");
  EXPECT_EQ(call("M70", "AL", "factory"), "No work to cancel.");
  call("M57");
  // A running order makes the factory busy to new orders and refuses M64 until the work is
  // cancelled.
  ASSERT_EQ(call("M69", "AL", "prod-cannon-mk1"), "OK");
  EXPECT_EQ(call("M57"), "TRUE");
  EXPECT_EQ(call("M69", "AL", "prod-box-small"), "The facility is busy.");
  EXPECT_EQ(call("M64", "AL", "factory"), "Work is in progress. Cancel it first.");
  EXPECT_EQ(json::parse(call("M60", "AL", "factory")).at("canCancelWork"), true);
  ASSERT_EQ(call("M67", "AL"), "OK");
  // M67 answers OK once and ERROR when auto work is already on.
  EXPECT_EQ(call("M67", "AL"), "ERROR") << "auto work is already on";
  EXPECT_EQ(json::parse(call("M60", "AL", "factory")).at("isAutoWorkSet"), true);
  call("M57");
  // 20 work units at 5 a minute: four minutes.
  advance(120);
  const json work = world().at("cities")[0].at("facilities")[0].at("work");
  // Halfway, 50 % done; progress alone does not raise the flag.
  EXPECT_EQ(work.at("workCompletness"), 50);
  EXPECT_EQ(call("M57"), "FALSE") << "progress alone";
  const std::int64_t fe = ore("fe");
  // At four minutes the cannon is done: the flag rises, auto work starts the next cannon at once
  // and takes its 30 fe, and the AL store holds one cannon-mk1.
  advance(120);
  EXPECT_EQ(call("M57"), "TRUE");
  EXPECT_EQ(ore("fe"), fe - 30) << "auto work paid the next cannon";
  const json store = json::parse(call("M28", "AL")).at("Items");
  const auto made =
      std::find_if(store.begin(), store.end(), [](const json& i) { return i.at("Code") == "cannon-mk1"; });
  ASSERT_NE(made, store.end());
  EXPECT_EQ(made->at("Quantity"), 1);
  // After M68 and M70 both answer OK the factory holds no work.
  ASSERT_EQ(call("M68", "AL"), "OK");
  ASSERT_EQ(call("M70", "AL", "factory"), "OK");
  EXPECT_FALSE(world().at("cities")[0].at("facilities")[0].contains("work"));
}

TEST_F(WorldRules, AProductWaitsInTheFactoryWhileItsStoreIsFull) {
  goToSea();
  ASSERT_EQ(call("M62", "AL", "factory"), "OK");
  set("/inventories/1/items", {{{"id", 900}, {"code", "cannon-mk1"}, {"quantity", 60}}});
  // 60 cannons bring the home store at AL to 120, which the test treats as full.
  ASSERT_EQ(json::parse(call("M28", "AL")).at("CurrentCapacity"), 120.0) << "the home store is full";
  ASSERT_EQ(call("M69", "AL", "prod-box-small"), "OK");
  // After 600 s the box is finished at 100 % but waits in the factory; the store still holds one
  // kind of item.
  advance(600);
  EXPECT_EQ(json::parse(call("M28", "AL")).at("Items").size(), 1u);
  const json waiting = world().at("cities")[0].at("facilities")[0];
  ASSERT_TRUE(waiting.contains("work"));
  EXPECT_EQ(waiting.at("work").at("workCompletness"), 100);
  set("/inventories/1/items/0/quantity", 59);
  // With one cannon fewer there is room, and one second later the box leaves the factory for the
  // store as a second item kind.
  advance(1);
  EXPECT_FALSE(world().at("cities")[0].at("facilities")[0].contains("work"));
  EXPECT_EQ(json::parse(call("M28", "AL")).at("Items").size(), 2u);
}

TEST_F(WorldRules, ResearchIsDoneOnceAndOpensTheNewsFeed) {
  goToSea();
  set("/ores", {{"fe", 1000}, {"al", 200}, {"cu", 100}, {"ti", 100}});
  // Without a research centre M81 answers null and the news feed is closed; building one opens it
  // with the seven routes, the last TI to X.
  EXPECT_EQ(call("M81"), "null");
  EXPECT_EQ(world().at("canSeeNewsFeed"), false);
  ASSERT_EQ(call("M62", "AL", "research-centre"), "OK");
  const json news = json::parse(call("M81"));
  ASSERT_EQ(news.at("routeInfo").size(), 7u);
  EXPECT_EQ(news.at("routeInfo")[6].at("startPoint"), "TI");
  EXPECT_EQ(news.at("routeInfo")[6].at("destinationPoint"), "X");
  EXPECT_EQ(world().at("canSeeNewsFeed"), true);
  // res-cargo takes 4 minutes; once done it is refused again and drops out of AL's M65 list.
  ASSERT_EQ(call("M69", "AL", "res-cargo"), "OK");
  advance(4 * 60);
  EXPECT_EQ(call("M69", "AL", "res-cargo"), "Already researched.");
  const json left = json::parse(call("M65", "AL"));
  for (const auto& item : left) EXPECT_NE(item.at("code"), "res-cargo");
  // CU has no research centre, so its list is empty and orders there are refused.
  EXPECT_EQ(call("M65", "CU"), "[]");
  EXPECT_EQ(call("M69", "CU", "res-engines"), "No research centre in Cudworth.");
}

TEST_F(WorldRules, EquipmentComesFromTheCityStoreAndGoesBack) {
  goToSea();
  // Puts a cannon, two hull plates and ammo into AL's store.
  control({{"cmd", "event"}, {"kind", "inventory"}, {"location", "AL"}, {"code", "cannon-mk2"}, {"quantity", 1}});
  control({{"cmd", "event"}, {"kind", "inventory"}, {"location", "AL"}, {"code", "hull-plate-mk1"}, {"quantity", 2}});
  control({{"cmd", "event"}, {"kind", "inventory"}, {"location", "AL"}, {"code", "armor-piercing-ammo"}});
  // M83 shows what V1 may fit as a weapon from the AL store, the cannon alone; M86 lists nothing.
  const json weapons = json::parse(call("M83", "V1"));
  EXPECT_EQ(weapons.at("LocationCode"), "AL");
  EXPECT_TRUE(weapons.at("MaxCapacity").is_number_integer());
  ASSERT_EQ(weapons.at("Items").size(), 1u);
  EXPECT_EQ(weapons.at("Items")[0].at("Code"), "cannon-mk2");
  EXPECT_EQ(json::parse(call("M86", "V1")).at("Items"), json::array());
  call("M57");
  // Each refusal has one wrong argument; slots count from 1, so 0, 8, a non-number and a very
  // large number are all out of range.
  const std::vector<std::pair<std::vector<std::string>, std::string>> refusals = {
      {{"V9", "weapon", "1", "cannon-mk2"}, "Unknown vehicle."},
      {{"V1", "sail", "1", "cannon-mk2"}, "Unknown slot type."},
      {{"V1", "weapon", "null", "cannon-mk2"}, "Slot index out of range."},
      {{"V1", "weapon", "0", "cannon-mk2"}, "Slot index out of range."},
      {{"V1", "weapon", "8", "cannon-mk2"}, "Slot index out of range."},
      {{"V1", "weapon", "18446744073709551617", "cannon-mk2"}, "Slot index out of range."},
      {{"V1", "engine", "2", "engine-mk2"}, "Slot index out of range."},
      {{"V1", "weapon", "1", "cannon-mk1"}, "Cannon Mk1 is not in the store of Alderon."},
      {{"V1", "weapon", "1", "hull-plate-mk1"}, "Hull plate Mk1 does not fit this slot."},
      {{"V1", "ammo", "1", "armor-piercing-ammo"}, "No weapon in slot 1."},
  };
  // None of the refusals may change state or raise the flag.
  const json before = state();
  for (const auto& [a, refusal] : refusals) {
    EXPECT_EQ(lib().call("M71", a[0], a[1], a[2], a[3]), refusal) << a[1] << " " << a[2];
  }
  EXPECT_EQ(state(), before);
  EXPECT_EQ(call("M57"), "FALSE");
  // A cannon in weapon slot 1, a hull plate in slot 2 and ammo for weapon 1; the plate lifts
  // maxHealth from 100 to 110.
  ASSERT_EQ(lib().call("M71", "V1", "weapon", "1", "cannon-mk2"), "OK");
  ASSERT_EQ(lib().call("M71", "V1", "hull", "2", "hull-plate-mk1"), "OK");
  ASSERT_EQ(lib().call("M71", "V1", "ammo", "1", "armor-piercing-ammo"), "OK");
  EXPECT_EQ(call("M57"), "TRUE");
  json v1 = boat("V1");
  EXPECT_EQ(v1.at("weapons")[0].at("base").at("code"), "cannon-mk2");
  EXPECT_EQ(v1.at("weapons")[0].at("ammoTypeLoaded"), 1);
  EXPECT_EQ(v1.at("maxHealth"), 110);
  // Removal checks what the slot holds, and the engine cannot be taken off; taking the plate off
  // drops maxHealth back to 100 and M84 shows 2 plates again.
  EXPECT_EQ(lib().call("M72", "V1", "hull", "2", "cannon-mk2"), "Slot 2 holds no Cannon Mk2.");
  EXPECT_EQ(lib().call("M72", "V1", "engine", "1", "engine-mk1"), "The engine cannot be removed.");
  ASSERT_EQ(lib().call("M72", "V1", "hull", "2", "hull-plate-mk1"), "OK");
  v1 = boat("V1");
  EXPECT_EQ(v1.at("maxHealth"), 100);
  EXPECT_TRUE(v1.at("hullPlates").empty());
  EXPECT_EQ(json::parse(call("M84", "V1")).at("Items")[0].at("Quantity"), 2);
  set("/vehicles/0/anchoredAt", "X");
  // At X, which has no store, M83 has no Items and fitting is refused.
  EXPECT_FALSE(json::parse(call("M83", "V1")).contains("Items"));
  EXPECT_EQ(lib().call("M71", "V1", "weapon", "1", "cannon-mk2"), "The boat must be anchored in a city.");
}

// Parts come from the city's store and go back to it: a city without its
// store is no place to fit or take off a part, as the sea is not.
TEST_F(WorldRules, WithoutItsCityStoreABoatIsFittedWithNothing) {
  goToSea();
  control({{"cmd", "event"}, {"kind", "inventory"}, {"location", "AL"}, {"code", "cannon-mk2"}, {"quantity", 1}});
  ASSERT_EQ(lib().call("M71", "V1", "weapon", "1", "cannon-mk2"), "OK");
  // Every store but AL's is kept, so AL has no store while V1 is still anchored there.
  json stores = json::array();
  const json fitted = state();
  for (const json& store : fitted.at("inventories")) {
    if (store.at("code") != "AL") stores.push_back(store);
  }
  set("/inventories", stores);
  const json before = state();
  // Fitting and unfitting in AL now give the same refusal as at sea, and nothing changes.
  EXPECT_EQ(lib().call("M71", "V1", "hull", "1", "hull-plate-mk1"), "The boat must be anchored in a city.");
  EXPECT_EQ(lib().call("M71", "V1", "ammo", "1", "armor-piercing-ammo"), "The boat must be anchored in a city.");
  EXPECT_EQ(lib().call("M72", "V1", "weapon", "1", "cannon-mk2"), "The boat must be anchored in a city.");
  EXPECT_EQ(json::parse(call("M61", "V1")).at("canEquip"), false);
  EXPECT_EQ(state(), before);
}

TEST_F(WorldRules, RepairsAreFreeInACityAndPaidAnywhere) {
  goToSea();
  // An undamaged boat gets neither a price nor a repair.
  EXPECT_EQ(call("M74", "V1"), "The boat is not damaged.");
  EXPECT_EQ(call("M73", "V1"), "The boat is not damaged.");
  set("/vehicles/0/health", 70);
  const json price = json::parse(call("M74", "V1"));
  // 30 missing points at 1000 each: 30000.
  EXPECT_EQ(price, json({{"currentHealth", 70}, {"maxHealth", 100}, {"pricePerUnit", 1000}, {"total", 30000}}));
  ASSERT_EQ(call("M73", "V1"), "OK");
  EXPECT_EQ(call("M73", "V1"), "A repair is already running.");
  EXPECT_EQ(call("M57"), "TRUE");
  // A free repair runs at 10 points per 30 s: 80 after 30 s, 100 after 90 s; only its end raises
  // the flag.
  advance(30);
  EXPECT_EQ(boat("V1").at("health"), 80);
  EXPECT_EQ(call("M57"), "FALSE");
  advance(60);
  EXPECT_EQ(boat("V1").at("health"), 100);
  EXPECT_EQ(call("M57"), "TRUE") << "the end of a repair";
  set("/vehicles/0/anchoredAt", "Y");
  set("/vehicles/0/health", 40);
  // At Y, outside a city, only the paid repair is offered.
  const json options = json::parse(call("M61", "V1"));
  EXPECT_EQ(options.at("canRepair"), false);
  EXPECT_EQ(options.at("canPayForRepair"), true);
  EXPECT_EQ(call("M73", "V1"), "Free repairs are only done in a city.");
  set("/balanceSat", 100);
  // 60 missing points at 1000 each: 60000; a balance of 100 is refused with both amounts.
  EXPECT_EQ(call("M75", "V1"), "Insufficient funds: need 60000 Sat, have 100 Sat.");
  set("/balanceSat", 100000);
  loop();
  // The market is read before paying so its purse and fees can be compared after.
  const json market = state().at("market");
  ASSERT_EQ(call("M75", "V1"), "OK");
  EXPECT_EQ(boat("V1").at("health"), 100);
  const json content = loop();
  // The wallet drops from 100000 to 40000, one payment event is reported, and the last transaction
  // is a REPAIR of 60000.
  EXPECT_EQ(content.at("wallet").at("balanceInSatoshi"), 40000);
  EXPECT_EQ(content.at("newPaymentEvents"), 1);
  const json after = state();
  EXPECT_EQ(after.at("transactions").back().at("type"), "REPAIR");
  EXPECT_EQ(after.at("transactions").back().at("value"), 60000);
  EXPECT_EQ(after.at("market").at("purse").get<std::int64_t>(), market.at("purse").get<std::int64_t>() + 60000)
      << "the yard is paid: no coin is lost";
  EXPECT_EQ(after.at("market").at("fees"), market.at("fees"));
}

// Hands lost in fights come back with a repair: a free one (in a city) signs
// them on when the hull is whole again, and may be had for missing hands
// alone; a paid one (anywhere at anchor) signs them on at once.
TEST_F(WorldRules, ARepairBringsTheCrewBackToFullStrength) {
  goToSea();
  set("/balanceSat", 1000000);
  // Each case sets place, health and crew, checks that the matching option flag agrees with the
  // expected answer, calls the repair and checks the crew.
  struct Case {
    const char* what;
    const char* place;
    int health;
    int crew;
    const char* symbol;
    const char* answer;
    std::int64_t repairSeconds;
    int crewAfter;
  };
  // A free repair of 60 points takes 180 s; paid and crew-only repairs finish at once, so their
  // repairSeconds is 0. A paid repair of a whole hull is refused even with hands missing.
  const Case cases[] = {
      {"free, the hull and the hands", "AL", 40, 0, "M73", "OK", 180, 6},
      {"paid, the hull and the hands", "Y", 40, 2, "M75", "OK", 0, 6},
      {"free, the hands alone", "AL", 100, 1, "M73", "OK", 0, 6},
      {"paid, the hands alone", "Y", 100, 1, "M75", "The boat is not damaged.", 0, 1},
      {"free, outside a city", "Y", 100, 1, "M73", "Free repairs are only done in a city.", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set("/vehicles/0/anchoredAt", c.place);
    set("/vehicles/0/health", c.health);
    set("/vehicles/0/crewCount", c.crew);
    const bool freeRepair = std::string(c.symbol) == "M73";
    EXPECT_EQ(json::parse(call("M61", "V1")).at(freeRepair ? "canRepair" : "canPayForRepair"),
              std::string(c.answer) == "OK");
    EXPECT_EQ(call(c.symbol, "V1"), c.answer);
    if (c.repairSeconds > 0) {
      // 3 s before the end the crew still has its old count; it reaches 6 with the last point.
      advance(c.repairSeconds - 3);
      EXPECT_EQ(boat("V1").at("crewCount"), c.crew) << "the hands come with the last point of the hull";
      advance(3);
      EXPECT_EQ(boat("V1").at("health"), 100);
    }
    EXPECT_EQ(boat("V1").at("crewCount"), c.crewAfter);
  }
}

TEST_F(WorldRules, ProfessionAndAutoRoutes) {
  goToSea();
  EXPECT_EQ(call("M80", "FISHERMAN"), "You are already a fisherman.");
  EXPECT_EQ(call("M80", "NINJA"), "Unknown profession.");
  // M98 takes a mode and a group; a lone X, or a group with no boat that can sail, answers ERROR.
  EXPECT_EQ(call("M98", "X"), "ERROR") << "mode and group: \"X\" is no mode";
  EXPECT_EQ(lib().call("M98", "last", "CU"), "ERROR") << "no boat can sail from CU";
  // With an empty group V1 is sent on its first route from AL, which reaches X within 1000 s;
  // while it sails the profession cannot change.
  EXPECT_EQ(lib().call("M98", "last", ""), "1 boat sent.");
  EXPECT_EQ(world().at("canChangeProffesion"), false);
  EXPECT_EQ(call("M80", "PIRATE"), "All boats must be at anchor and out of fights.");
  advance(1000);
  const json v1 = boat("V1");
  ASSERT_EQ(v1.at("anchoredAt"), "X") << "the first route from AL";
  // From X the same mode sends it back to AL.
  EXPECT_EQ(lib().call("M98", "last", "X"), "1 boat sent.");
  EXPECT_EQ(boat("V1").at("route").at("destinationPoint"), "AL") << "back where it came from";
  advance(1000);
  // Once anchored again the change to PIRATE goes through, and the boat's image changes with it.
  ASSERT_EQ(call("M80", "PIRATE"), "OK");
  EXPECT_EQ(world().at("proffesion").at("code"), "PIRATE");
  EXPECT_EQ(boat("V1").at("base").at("image"), "constructs/13-pirate-boat.png");
}

TEST_F(WorldRules, AChangeOfWhatACargoHoldsDirtiesTheWorld) {
  goToSea();
  control({{"cmd", "event"}, {"kind", "inventory"}, {"location", "V1"}, {"code", "cod"}, {"quantity", 1}});
  // The test control marks the world dirty itself; the rule is that of every saved change.
  call("M57");
  // Building the mine raises the flag; V1 then reports fish in its hold and no resource.
  ASSERT_EQ(call("M62", "AL", "mine"), "OK");
  EXPECT_EQ(call("M57"), "TRUE");
  EXPECT_EQ(boat("V1").at("hasFish"), true);
  EXPECT_EQ(boat("V1").at("hasResource"), false);
}

}  // namespace
