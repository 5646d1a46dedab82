// Every world, option, equipment, repair, battle and news record the stand-in
// library answers parses with the client's own record parsers, in a world that
// holds every branch of them (the test control's "sea-branches", for both
// professions).
#include <QStringList>

#include "api/backend.h"
#include "facade_parts.h"
#include "models/backend/combat_spoils.h"
#include "models/backend/veh_price_to_repair.h"
#include "models/field_reader.h"
#include "models/game/available_equipment.h"
#include "models/game/battle_log.h"
#include "models/game/city_options.h"
#include "models/game/facility_options.h"
#include "models/game/factory_items.h"
#include "models/game/news_feed.h"
#include "models/game/research_items.h"
#include "models/game/vehicle_options.h"
#include "models/game/world_loop.h"
#include "support/stand_in_fixture.h"

namespace {

using Json = nlohmann::json;

// Parameterized by scenario name. Each run initializes the game, puts the clock in manual mode and
// loads the scenario, keeping the fight keys the scenario reply returns for the battle records.
class WorldRecordsStandIn : public StandInTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    const QString answer = game().aInitialize("correct horse", "captain");
    ASSERT_EQ(Json::parse(answer.toStdString()).value("errorDescription", "?"), "") << answer.toStdString();
    control({{"cmd", "clock"}, {"mode", "manual"}});
    const Json loaded = control({{"cmd", "scenario"}, {"name", GetParam()}});
    ASSERT_TRUE(loaded.value("ok", false)) << loaded.dump();
    // at() throws if the reply has no fightKeys, which fails SetUp.
    m_fightKeys = loaded.at("fightKeys");
  }
  Json m_fightKeys;
};

TEST_P(WorldRecordsStandIn, EveryRecordOfTheWorldParses) {
  const auto world = worldLoopFromJson(game().gGetWorld());
  // The scenario's world has exactly four cities, the same four codes walked below, and at least
  // 25 boats.
  ASSERT_EQ(world->cities->size(), 4u);
  ASSERT_GE(world->vechicles->size(), 25u);
  // The profession follows the parameter: sea-branches gives FISHERMAN, and sea-branches-pirate
  // gives PIRATE.
  EXPECT_EQ(*world->proffesion->code, QString(GetParam()) == "sea-branches" ? "FISHERMAN" : "PIRATE");
  QStringList codes;
  for (const auto& boat : *world->vechicles) {
    const QString code = *boat.base->code;
    codes << code;
    EXPECT_NO_THROW(vehicleFromJson(game().gLoadVehicle(code))) << code.toStdString();
    EXPECT_NO_THROW(vehicleOptionsFromJson(game().gGetVehicleOptions(code))) << code.toStdString();
    EXPECT_NO_THROW(availableEquipmentFromJson(inventory().gGetInventoryOfWeaponEquipment(code)));
    EXPECT_NO_THROW(availableEquipmentFromJson(inventory().gGetInventoryOfHullEquipment(code)));
    EXPECT_NO_THROW(availableEquipmentFromJson(inventory().gGetInventoryOfCargoEquipment(code)));
    EXPECT_NO_THROW(availableEquipmentFromJson(inventory().gGetInventoryOfEngineEquipment(code)));
    // A repair price may come back as plain text rather than a record. Only an answer starting
    // with { goes to the record parser.
    const QString price = game().getPriceForVehicleRepair(code);
    if (price.startsWith('{')) {
      EXPECT_NO_THROW(vehicleRepairPriceFromJson(price)) << code.toStdString();
    }
  }
  // Every city is read for its options, research and factory items, and for each of its three
  // facility types.
  for (const QString city : {"AL", "CU", "FE", "TI"}) {
    EXPECT_NO_THROW(cityOptionsFromJson(game().gGetCityOptions(city)));
    EXPECT_NO_THROW(researchItemsFromJson(game().gGetAvailableResearchItems(city)));
    EXPECT_NO_THROW(factoryItemsFromJson(game().gGetAvailabeFactoryItems(city)));
    for (const QString type : {"mine", "factory", "research-centre"}) {
      EXPECT_NO_THROW(facilityOptionsFromJson(game().gGetFacilityOptions(city, type)));
    }
  }
  EXPECT_NO_THROW(newsFeedFromJson(game().gGetNewsFeed()));
  // The scenario gives four fight keys. Each log entry must decode as a FightLog record with
  // youAre set, and its spoils must parse as an asset lookup.
  ASSERT_EQ(m_fightKeys.size(), 4u);
  for (const auto& key : m_fightKeys) {
    const QString fightKey = QString::fromStdString(key.get<std::string>());
    const FightLogEntry entry = FightLogEntry::fromJson(decodeJsonText(game().getFightLogEntry(fightKey), "FightLog"));
    EXPECT_TRUE(entry.youAre.has_value());
    EXPECT_NO_THROW(assetLookupFromJson(game().gGetCombatSpoils(fightKey)));
  }
}

// The name generator maps parameter index 0 to Fisherman and 1 to Pirate. The raw scenario strings
// hold dashes, which gtest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(Professions, WorldRecordsStandIn, ::testing::Values("sea-branches", "sea-branches-pirate"),
                         [](const auto& info) { return std::string(info.index == 0 ? "Fisherman" : "Pirate"); });

}  // namespace
