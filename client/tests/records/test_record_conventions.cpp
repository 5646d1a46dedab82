/*
 * Checks rules that every parsed record follows. Records have no equality operator, so tests
 * compare the shared pointers that parsers return, and two records match only when they are one
 * object. A default record leaves each optional field absent. Records that read the same JSON keys
 * read them alike. A parse error names the innermost record and the key at fault.
 */
#include <gtest/gtest.h>

#include <concepts>

#include "models/backend/a_loop.h"
#include "models/backend/inventory_content_data.h"
#include "models/backend/market_items.h"
#include "models/backend/shop_market_items.h"
#include "models/game/battle_log.h"
#include "models/game/factory_items.h"
#include "models/game/research_items.h"
#include "models/game/world_loop.h"
#include "record_test_support.h"

// Records define no equality of their own: two records are the same only when
// they are the same object.
static_assert(!std::equality_comparable<ALoopContent>);
static_assert(!std::equality_comparable<ALoop>);
static_assert(!std::equality_comparable<WorldLoop>);
static_assert(!std::equality_comparable<Vechicle>);
static_assert(!std::equality_comparable<InventoryContent>);
static_assert(!std::equality_comparable<Item>);
static_assert(!std::equality_comparable<FightLogEntry>);
static_assert(!std::equality_comparable<MarketItems>);

// Parsing the same text twice gives two separate objects, and nested records such as tier are
// separate too, while plain values like playerUsername still compare by content.
TEST(RecordConventions, TwoParsesAreTwoRecords) {
  const QString text = qs(R"({"playerUsername":"skipper","tier":{"TierID":1}})");
  const auto first = aLoopContentFromJson(text);
  const auto second = aLoopContentFromJson(text);
  EXPECT_NE(first, second);
  EXPECT_NE(first->tier, second->tier);
  EXPECT_EQ(first->playerUsername, second->playerUsername);
}

// Setting only Code and Quantity on an Item fills no other field, so nothing supplies defaults for
// the rest.
TEST(RecordConventions, EmptyRecordsHaveEveryFieldAbsent) {
  const ALoopContent status;
  EXPECT_FALSE(status.chat);
  EXPECT_FALSE(status.tier);
  EXPECT_FALSE(status.playerUsername);
  const WorldLoop world;
  EXPECT_FALSE(world.cities);
  EXPECT_FALSE(world.canSeeNewsFeed);
  Item moved;
  moved.Code = qs("FISH_T1");
  moved.Quantity = 2;
  EXPECT_FALSE(moved.Type);
  EXPECT_FALSE(moved.Volume);
}

// The same order read from a bare array and from the "items" list of shop stock gives the same
// type and price; factory and research items agree on cost "ti" the same way.
TEST(RecordConventions, RecordsSharingKeysReadThemAlike) {
  const QString order = qs(R"({"ID":1,"type":"TOKEN-BUY","price":5})");
  const auto market = marketItemsFromJson(qs("[") + order + qs("]"));
  const auto stock = shopMarketItemsFromJson(qs(R"({"items":[)") + order + qs("]}"));
  EXPECT_EQ((*market)[0].type, (*stock->items)[0].type);
  EXPECT_EQ((*market)[0].price, (*stock->items)[0].price);
  const QString item = qs(R"([{"code":"C","cost":{"ti":3}}])");
  EXPECT_EQ((*factoryItemsFromJson(item))[0].cost->ti, (*researchItemsFromJson(item))[0].cost->ti);
}

// TierID 2.0 is a real where an integer is read, so the throw comes from the nested Tier record;
// searching for "Tier'" with its quote tells the record name apart from the key TierID in the
// message.
TEST(RecordConventions, ErrorNamesRecordAndKey) {
  try {
    aLoopContentFromJson(qs(R"({"tier":{"TierID":2.0}})"));
    FAIL() << "parsed";
  } catch (const RecordParseError& error) {
    EXPECT_EQ(error.record(), qs("Tier"));
    EXPECT_EQ(error.key(), qs("TierID"));
    EXPECT_NE(std::string(error.what()).find("TierID"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("Tier'"), std::string::npos);
  }
}
