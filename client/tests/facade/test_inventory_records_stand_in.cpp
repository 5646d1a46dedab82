// Every inventory, option, meld, achievement, auto-release and catch record
// the stand-in library answers parses with the client's own record parsers,
// in a world that holds every branch of them (the test control's
// "inventory-branches").
#include <QStringList>

#include "api/backend.h"
#include "facade_parts.h"
#include "models/backend/achievement_data.h"
#include "models/backend/autorelease_data.h"
#include "models/backend/fishing_content_data.h"
#include "models/backend/inventory_content_data.h"
#include "models/backend/inventory_item_options.h"
#include "models/backend/meld_content_data.h"
#include "models/backend/meld_info_data.h"
#include "models/game/inventory_capacity.h"
#include "support/stand_in_fixture.h"

namespace {

using Json = nlohmann::json;

// Each test starts from an initialized game with a manual clock and the "inventory-branches"
// scenario loaded. The scenario's catch answers are kept for the catch test.
class InventoryRecordsStandIn : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    const QString answer = game().aInitialize("correct horse", "captain");
    // A missing errorDescription yields "?", which also fails the check.
    ASSERT_EQ(Json::parse(answer.toStdString()).value("errorDescription", "?"), "") << answer.toStdString();
    // The clock is manual, so time only moves when the catch test advances it.
    control({{"cmd", "clock"}, {"mode", "manual"}});
    const Json loaded = control({{"cmd", "scenario"}, {"name", "inventory-branches"}});
    ASSERT_TRUE(loaded.value("ok", false)) << loaded.dump();
    m_catches = loaded.at("catches");
  }
  Json m_catches;
};

TEST_F(InventoryRecordsStandIn, EveryStoreAndEveryItemsOptionsParse) {
  int withoutKind = 0;
  int meldable = 0;
  // Covers the empty location, the named stores and the boats V1..V4.
  for (const QString location : {"", "SAT-LAKE", "AL", "CU", "FE", "TI", "V1", "V2", "V3", "V4"}) {
    const auto content = inventoryContentFromJson(inventory().gGetInventoryView(location));
    const auto capacity = inventoryCapacityFromJson(inventory().gGetInventoryCapacity(location));
    ASSERT_TRUE(content->LocationCode.has_value());
    // A store's view and its capacity record must agree on both numbers.
    EXPECT_EQ(*content->MaxCapacity, *capacity->MaxCapacity) << location.toStdString();
    EXPECT_EQ(*content->CurrentCapacity, *capacity->CurrentCapacity) << location.toStdString();
    for (const Item& item : *content->Items) {
      EXPECT_TRUE(item.Tier.has_value());
      // Counts items without a type; exactly one is expected across all locations.
      withoutKind += !item.Type.has_value();
      const auto options = inventoryItemOptionsFromJson(market().mGetInventoryItemOptions(location, *item.Code));
      ASSERT_TRUE(options->melds);
      // An item counts as meldable only if it is flagged so and lists at least one meld.
      meldable += options->isMeldable.value_or(false) && !options->melds->empty();
    }
  }
  EXPECT_EQ(withoutKind, 1) << "the lucky tokens at FE";
  EXPECT_GT(meldable, 0);
  EXPECT_NO_THROW(inventoryItemOptionsFromJson(market().mGetInventoryItemOptions("X", "salmon")));
  // An unknown store answers the literal "null", yet its item options still parse.
  EXPECT_EQ(inventory().gGetInventoryView("X"), "null");
}

TEST_F(InventoryRecordsStandIn, MeldsAchievementsAndAutoReleaseParse) {
  const auto melds = meldContentFromJson(inventory().iGetMeldView());
  ASSERT_EQ(melds->size(), 5u);
  for (const MeldContent& meld : *melds) {
    const QString code = *meld.asset->code;
    const Json prepared = Json::parse(inventory().iMeld(code).toStdString());
    // An empty errorDescription means the meld was prepared, and only then must the meld be marked
    // meldable.
    if (prepared.at("errorDescription") == "") {
      // Content holds JSON inside a string, so it is parsed a second time.
      const auto info = meldInfoDataFromJson(QString::fromStdString(prepared.at("Content").get<std::string>()));
      EXPECT_EQ(*info->MeldAssetCode, code);
      EXPECT_TRUE(*meld.isMeldable);
    } else {
      EXPECT_FALSE(*meld.isMeldable) << code.toStdString();
    }
  }
  const auto achievements = achievementDataFromJson(game().gGetPlayerAchivementView());
  EXPECT_GE(achievements->size(), 8u);
  const auto released = autoReleaseDataFromJson(inventory().getAutoReleaseSettings());
  EXPECT_EQ(released->size(), 5u);
}

TEST_F(InventoryRecordsStandIn, EveryCatchOfTheScenarioParses) {
  for (const char* name : {"mixed", "tooBig", "exact", "find"}) {
    // Feeds one scenario catch as the next answer to a session start.
    control({{"cmd", "catch"}, {"answer", m_catches.at(name)}});
    const auto caught = fishingContentFromJson(game().gSessionStart());
    ASSERT_FALSE(caught->empty()) << name;
    for (const FishingContent& entry : *caught) {
      EXPECT_EQ(entry.eventSource, EventSource::ASSETTYPE);
      EXPECT_TRUE(entry.eventVolume.has_value());
    }
    game().gSessionEnd();
    // Moves the manual clock on by 60 after each session ends, before the next one starts.
    control({{"cmd", "clock"}, {"advance", 60}});
  }
  // With no catch answer set, starting a session gives the literal "null".
  control({{"cmd", "catch"}, {"answer", nullptr}});
  EXPECT_EQ(game().gSessionStart(), "null");
}

}  // namespace
