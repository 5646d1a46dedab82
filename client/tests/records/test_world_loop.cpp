/*
 * Reads the world answer and a lone vehicle into their records. Covers whole nested worlds, and a
 * vehicle read alone against the same vehicle inside a world. Also covers absent versus empty
 * lists, wrong kinds and the facility type table. Tests copyWith, which builds a changed vehicle
 * that shares its unchanged fields with the original.
 */
#include <gtest/gtest.h>

#include "models/game/world_loop.h"
#include "record_test_support.h"

namespace {

// One full vehicle, used both as the sole element of the world's vechicles list and parsed alone.
const char* const kBoat = R"({
  "base":{"code":"V1","level":2,"label":"Gull","image":"images/boats/fisher.png"},
  "engine":{"base":{"code":"ENG_1","level":1,"label":"Engine","image":"e.png"},"speedModifier":2,"slotId":1},
  "weapons":[{"base":{"code":"W1"},"attackPoints":5,"accuracy":0.75,"ammoTypeLoaded":1,
              "criticalHitProbability":0.1,"slotId":2}],
  "hullPlates":[{"base":{"code":"H1"},"defensePoints":3,"slotId":3}],
  "expansionPlates":[{"base":{"code":"X1"},"inventoryBonus":10,"slotId":4}],
  "maxInventoryCapacity":50,
  "inventory":[{"assetCode":"FISH_T1","assetQuantity":4}],
  "health":80,"maxHealth":100,"hashFishRaddar":true,"hashShipRaddar":false,"crewCount":3,
  "isAnchored":false,"anchoredAt":"","anchoringPointName":"AL_dock",
  "route":{"startPoint":"AL","startPointName":"Alba","destinationPoint":"CU","destinationPointName":"Cuprum",
           "distance":100,"distanceDone":25,"departureTime":1700000000,"expectedArrivalTime":1700000600,
           "transactionHash":"ab"},
  "hasResource":false,"hasFish":true})";

// Joins two halves of world text around kBoat, so the world and the lone vehicle read the same
// characters.
QString worldText() {
  return qs(R"({"proffesion":{"code":"FISHERMAN"},
    "cities":[{"base":{"code":"AL","level":1,"label":"Alba","image":"images/cities/al.png"},"isHomeCity":true,
               "facilities":[{"base":{"code":"AL_MINE","level":1},"type":"mine","rate":4,"oreType":"al"},
                             {"base":{"code":"AL_FAC"},"type":"factory","rate":2,
                              "work":{"product":{"code":"HULL_1","label":"Hull"},"requiredWorkUnits":10,
                                      "startChainBlock":100,"endChainBlock":110,"workCompletness":40,
                                      "cost":{"fe":1,"al":2,"cu":3,"ti":4}}},
                             {"type":"shipyard"}]},
              {"base":{"code":"CU"},"isHomeCity":false}],
    "vechicles":[)") +
         qs(kBoat) + qs(R"(],
    "canChangeProffesion":true,"canSeeNewsFeed":false})");
}

}  // namespace

TEST(WorldLoopRecords, StandInWorldReadsWhole) {
  const auto w = worldLoopFromJson(worldText());
  EXPECT_EQ(w->proffesion->code, qs("FISHERMAN"));
  EXPECT_EQ(w->canChangeProffesion, true);
  EXPECT_EQ(w->canSeeNewsFeed, false);
  ASSERT_EQ(w->cities->size(), 2u);
  const WorldCity& al = (*w->cities)[0];
  EXPECT_EQ(al.base->image, qs("images/cities/al.png"));
  EXPECT_EQ(al.isHomeCity, true);
  const auto& facilities = *al.facilities;
  // type maps "mine" and "factory" to Type values; "shipyard" gets no value from the table and
  // leaves the third facility's type absent.
  EXPECT_EQ(facilities[0].type, Type::MINE);
  EXPECT_EQ(facilities[0].oreType, qs("al"));
  // Only the factory facility has a work record; the mine has none.
  EXPECT_FALSE(facilities[0].work);
  EXPECT_EQ(facilities[1].type, Type::FACTORY);
  EXPECT_EQ(facilities[1].work->product->label, qs("Hull"));
  EXPECT_EQ(facilities[1].work->workCompletness, 40);
  EXPECT_EQ(facilities[1].work->endChainBlock, 110);
  EXPECT_EQ(facilities[1].work->cost->ti, 4);
  EXPECT_FALSE(facilities[2].type);
  // The second city has no facilities key, so its list stays absent.
  EXPECT_FALSE((*w->cities)[1].facilities);
  const Vechicle& v = (*w->vechicles)[0];
  EXPECT_DOUBLE_EQ(*v.engine->speedModifier, 2.0);
  EXPECT_DOUBLE_EQ(*(*v.weapons)[0].accuracy, 0.75);
  EXPECT_EQ((*v.hullPlates)[0].defensePoints, 3);
  EXPECT_EQ((*v.expansionPlates)[0].inventoryBonus, 10);
  EXPECT_EQ((*v.inventory)[0].assetQuantity, 4);
  // An empty anchoredAt is present and empty, not absent.
  EXPECT_EQ(v.anchoredAt, qs(""));
  EXPECT_EQ(v.route->distanceDone, 25);
  EXPECT_EQ(v.route->destinationPointName, qs("Cuprum"));
  EXPECT_EQ(v.hasFish, true);
}

// A vehicle parsed alone must read the same values as its copy inside a world.
TEST(WorldLoopRecords, SingleVehicleReadsAsInTheWorld) {
  const auto one = vehicleFromJson(qs(kBoat));
  const auto world = worldLoopFromJson(worldText());
  const Vechicle& inWorld = (*world->vechicles)[0];
  EXPECT_EQ(one->base->code, inWorld.base->code);
  EXPECT_EQ(one->health, inWorld.health);
  EXPECT_EQ(one->anchoringPointName, inWorld.anchoringPointName);
  EXPECT_EQ(one->route->transactionHash, inWorld.route->transactionHash);
  EXPECT_EQ(one->weapons->size(), inWorld.weapons->size());
}

TEST(WorldLoopRecords, EmptyNullAndEmptyList) {
  struct Case {
    const char* text;
    bool present;
  };
  // A missing key and null both leave cities absent; only [] gives a present, empty list.
  for (const Case& c : {Case{"{}", false}, Case{R"({"cities":null})", false}, Case{R"({"cities":[]})", true}}) {
    const auto w = worldLoopFromJson(qs(c.text));
    EXPECT_EQ(bool(w->cities), c.present) << c.text;
    EXPECT_FALSE(w->proffesion);
    EXPECT_FALSE(w->vechicles);
  }
}

// A wrong field inside a nested object names the innermost record, such as Base for a level inside
// a city. A list element that is not an object names the record holding the list and the list key.
// Text that is not JSON and a top-level array fail with an empty key.
TEST(WorldLoopRecords, WrongKindsFail) {
  expectParseErrors(worldLoopFromJson,
                    {
                        {"real health", R"({"vechicles":[{"health":2.5}]})", "Vechicle", "health"},
                        {"real level", R"({"cities":[{"base":{"level":1.0}}]})", "Base", "level"},
                        {"type not text", R"({"cities":[{"facilities":[{"type":1}]}]})", "Facility", "type"},
                        {"misspelt list not array", R"({"vechicles":{}})", "WorldLoop", "vechicles"},
                        {"one bad city", R"({"cities":[{},"AL"]})", "WorldLoop", "cities"},
                        {"text flag", R"({"canChangeProffesion":"true"})", "WorldLoop", "canChangeProffesion"},
                        {"not JSON", "<html>", "WorldLoop", ""},
                        {"array", "[]", "WorldLoop", ""},
                    });
  expectParseErrors(vehicleFromJson,
                    {
                        {"real crew", R"({"crewCount":3.0})", "Vechicle", "crewCount"},
                        {"text accuracy", R"({"weapons":[{"accuracy":"high"}]})", "Weapon", "accuracy"},
                        {"empty text", "", "Vechicle", ""},
                    });
}

// Only the keys spelt proffesion and vechicles are read; profession and vehicles are ignored.
TEST(WorldLoopRecords, CorrectlySpeltKeysAreNotRead) {
  const auto w = worldLoopFromJson(qs(R"({"profession":{"code":"PIRATE"},"vehicles":[{}]})"));
  EXPECT_FALSE(w->proffesion);
  EXPECT_FALSE(w->vechicles);
}

TEST(WorldLoopRecords, TypeTable) {
  // fromString matches exact text, so "Mine" gives no value.
  EXPECT_EQ(typeValues.fromString(qs("research-centre")), Type::RESEARCH_CENTRE);
  EXPECT_FALSE(typeValues.fromString(qs("Mine")));
  const auto& first = typeValues.reverse();
  EXPECT_EQ(first.at(Type::RESEARCH_CENTRE), qs("research-centre"));
  // reverse() returns the same map object on each call.
  EXPECT_EQ(&typeValues.reverse(), &first);
  EXPECT_EQ(typeValues.toString(Type::MINE), qs("mine"));
}

// Empty changes return the very same pointer. So do changes whose shared fields point to objects
// the vehicle already holds and whose values equal its own.
TEST(WorldLoopRecords, CopyWithKeepsTheVeryRecordWhenNothingChanges) {
  const auto v = vehicleFromJson(qs(kBoat));
  EXPECT_EQ(Vechicle::copyWith(v, {}), v);
  Vechicle same;
  same.base = v->base;
  same.weapons = v->weapons;
  same.maxInventoryCapacity = v->maxInventoryCapacity;
  same.crewCount = v->crewCount;
  same.anchoredAt = v->anchoredAt;
  same.route = v->route;
  EXPECT_EQ(Vechicle::copyWith(v, same), v);
}

// Changed weapons give a new record whose unchanged fields are the same shared objects as the
// original, not copies.
TEST(WorldLoopRecords, CopyWithNewWeaponsSharesTheRest) {
  const auto v = vehicleFromJson(qs(kBoat));
  const SharedList<Weapon> weapons = std::make_shared<const std::vector<Weapon>>();
  Vechicle changes;
  changes.weapons = weapons;
  const auto copy = Vechicle::copyWith(v, changes);
  ASSERT_NE(copy, v);
  EXPECT_EQ(copy->weapons, weapons);
  EXPECT_EQ(copy->base, v->base);
  EXPECT_EQ(copy->engine, v->engine);
  EXPECT_EQ(copy->hullPlates, v->hullPlates);
  EXPECT_EQ(copy->inventory, v->inventory);
  EXPECT_EQ(copy->route, v->route);
  EXPECT_EQ(copy->health, v->health);
  EXPECT_EQ(copy->maxHealth, v->maxHealth);
  EXPECT_EQ(copy->anchoringPointName, v->anchoringPointName);
  EXPECT_EQ(copy->hasResource, v->hasResource);
  EXPECT_EQ(copy->hasFish, v->hasFish);
  EXPECT_EQ(copy->crewCount, v->crewCount);
}

// Shared fields are compared by address, so a list equal in content but separately allocated still
// counts as a change and yields a new record.
TEST(WorldLoopRecords, CopyWithAnEqualButSeparateListIsAChange) {
  const auto v = vehicleFromJson(qs(kBoat));
  Vechicle changes;
  changes.weapons = std::make_shared<const std::vector<Weapon>>(*v->weapons);
  EXPECT_NE(Vechicle::copyWith(v, changes), v);
}
