// The inventory through the exports: every location's store and capacity,
// item options, dropping, recycling, storage boxes and transfers between a
// boat and its city, each in one transaction.
#include <set>
#include <thread>

#include "support/record_kinds.h"
#include "support/stand_in_test.h"
#include "support/write_lock.h"

namespace {

using nlohmann::json;

// Logs in, sets the clock to manual so time moves only when a test advances it, and loads the
// inventory-branches scenario. Every quantity, volume and capacity asserted below comes from that
// scenario.
class InventoryRules : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    login();
    control({{"cmd", "clock"}, {"mode", "manual"}});
    const json loaded = control({{"cmd", "scenario"}, {"name", "inventory-branches"}});
    ASSERT_TRUE(loaded.value("ok", false)) << loaded.dump();
    // Both answers are discarded. The loop answer drains the events raised while the scenario
    // loaded, so a later count such as newInventoryEvents reflects only the test's own actions.
    call("M57");
    loop();
  }

  // An unknown location answers the text null, which parses to a JSON null rather than an object.
  json view(const std::string& location) { return json::parse(call("M28", location)); }
  json options(const std::string& location, const std::string& code) {
    return json::parse(call("M30", location, code));
  }
  // Units of `code` at a location (0 when it is not listed).
  std::int64_t held(const std::string& location, const std::string& code) {
    // A missing Items key counts as an empty store, so the item is reported as 0 units.
    const json items = view(location).value("Items", json::array());
    for (const auto& item : items) {
      if (item.at("Code") == code) return item.at("Quantity");
    }
    return 0;
  }
  // Same lookup as held but returns the item's ID. It uses at(), so a missing Items key throws
  // instead of yielding 0; 0 means the code is not listed.
  std::int64_t idOf(const std::string& location, const std::string& code) {
    const json items = view(location).at("Items");
    for (const auto& item : items) {
      if (item.at("Code") == code) return item.at("ID");
    }
    return 0;
  }
  double used(const std::string& location) { return view(location).at("CurrentCapacity"); }
  std::string drop(const std::string& location, const std::string& code, const std::string& quantity) {
    // M29 answers in the envelope form; only errorDescription is kept, and it is empty on success.
    return envelope(call("M29", location, code, quantity)).at("errorDescription");
  }
  std::string transfer(const std::string& from, const std::string& to, const std::string& code,
                       const std::string& quantity) {
    // Returns the raw answer, which is OK on success and otherwise the refusal text.
    return call("M41", from, to, code, quantity);
  }
};

TEST_F(InventoryRules, EveryLocationAnswersItsStoreAndCapacity) {
  struct Case {
    const char* location;
    const char* code;
    const char* label;
    double used;
    double max;
  };
  // The empty location reports AL, so it resolves to the home store. CU is full at 120 of 120, and
  // FE sits 0.01 below its limit.
  const Case cases[] = {{"", "AL", "Alderon", 110.0, 120.0},      {"SAT-LAKE", "SAT-LAKE", "Sat Lake", 40.0, 50.0},
                        {"AL", "AL", "Alderon", 110.0, 120.0},    {"CU", "CU", "Cudworth", 120.0, 120.0},
                        {"FE", "FE", "Fengxiang", 119.99, 120.0}, {"TI", "TI", "Tijuana", 0.0, 60.0},
                        {"V1", "V1", "Sea Breeze", 19.25, 30.0},  {"V2", "V2", "Gull", 0.0, 20.0},
                        {"V3", "V3", "Petrel", 0.0, 20.0},        {"V4", "V4", "Tern", 0.0, 20.0}};
  for (const Case& c : cases) {
    const std::string text = call("M28", c.location);
    const json content = json::parse(text);
    EXPECT_TRUE(record_kinds::matches(content, record_kinds::kInventoryContent)) << c.location;
    EXPECT_EQ(content.at("LocationCode"), c.code);
    EXPECT_EQ(content.at("LocationLabel"), c.label);
    EXPECT_DOUBLE_EQ(content.at("CurrentCapacity").get<double>(), c.used) << c.location;
    EXPECT_DOUBLE_EQ(content.at("MaxCapacity").get<double>(), c.max) << c.location;
    // The raw text must also write the maximum with a fraction, for example 120 as
    // "MaxCapacity":120.0.
    EXPECT_NE(text.find("\"MaxCapacity\":" + std::to_string(static_cast<int>(c.max)) + ".0"), std::string::npos);
    // The capacity-only export must agree field for field with the full store view.
    const json capacity = json::parse(call("M82", c.location));
    EXPECT_TRUE(record_kinds::matches(capacity, record_kinds::kInventoryCapacity));
    EXPECT_EQ(capacity.at("CurrentCapacity"), content.at("CurrentCapacity")) << c.location;
    EXPECT_EQ(capacity.at("MaxCapacity"), content.at("MaxCapacity")) << c.location;
    // Used capacity is the sum of quantity times volume over the listed items. Every listed item
    // must hold at least one unit.
    double sum = 0;
    for (const auto& item : content.at("Items")) {
      EXPECT_GE(item.at("Quantity").get<std::int64_t>(), 1);
      sum += item.at("Quantity").get<double>() * item.at("Volume").get<double>();
    }
    EXPECT_NEAR(sum, c.used, 1e-9) << c.location;
  }
  EXPECT_EQ(view("TI").at("Items"), json::array());
  // Lookups are case-sensitive, so lower-case sat-lake and al are unknown. Both exports answer the
  // literal text null for an unknown location.
  for (const char* unknown : {"X", "Y", "V99", "ZZ", "sat-lake", "al"}) {
    EXPECT_EQ(call("M28", unknown), "null") << unknown;
    EXPECT_EQ(call("M82", unknown), "null") << unknown;
  }
}

TEST_F(InventoryRules, ItemsKeepTheirKindsTiersAndPictures) {
  std::set<std::string> kinds;
  std::set<std::int64_t> fishTiers;
  std::set<std::int64_t> otherTiers;
  // Kinds and tiers are gathered across every stocked store, and each image path must begin with
  // one of the three known folders.
  for (const char* location : {"SAT-LAKE", "AL", "CU", "FE", "V1"}) {
    const json items = view(location).at("Items");
    for (const auto& item : items) {
      kinds.insert(item.at("Type").get<std::string>());
      (item.at("Type") == "FISH" ? fishTiers : otherTiers).insert(item.at("Tier").get<std::int64_t>());
      const std::string image = item.at("Image");
      EXPECT_TRUE(image.starts_with("fishes/") || image.starts_with("constructs/") ||
                  image.starts_with("assets/constructs/"))
          << image;
    }
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"EQUIPMENT", "FISH", "RESOURCE", "SALVAGE", "TOKEN"}));
  // Tier 4 must appear among fish and nowhere else; tiers 1 to 3 must each appear on some item.
  EXPECT_TRUE(fishTiers.count(4) && !otherTiers.count(4)) << "tier 4 holds only fish";
  for (std::int64_t tier : {1, 2, 3}) EXPECT_TRUE(fishTiers.count(tier) || otherTiers.count(tier)) << tier;
  EXPECT_EQ(held("AL", "golden-carp"), 1);
  const std::vector<std::string> order = {"ID",       "Code", "Label",   "Description", "Image",
                                          "Quantity", "Tier", "XpValue", "Type",        "Volume"};
  // ordered_json keeps keys in written order, so this checks the exact field order of every AL
  // item.
  const auto written = nlohmann::ordered_json::parse(call("M28", "AL"));
  for (const auto& item : written.at("Items")) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : item.items()) keys.push_back(key);
    EXPECT_EQ(keys, order);
  }
  // At least one AL item has volume 0, and it must be written as 0.0.
  EXPECT_NE(call("M28", "AL").find("\"Volume\":0.0"), std::string::npos) << "volume 0 is written as a real";
}

struct OptionCase {
  const char* location;
  const char* code;
  json expected;  // the flags that matter for the case
};

TEST_F(InventoryRules, OptionsFollowTheItemAndItsPlace) {
  // Each case checks only the flags it lists. Key spellings, including IsRecycleable with a
  // capital I, must match exactly. box-small is equipable at AL and at the empty home location but
  // not on V1. An unknown location or item still answers a full object with its flags off.
  const OptionCase cases[] = {
      {"FE",
       "lucky-token",
       {{"isDroppable", false},
        {"isListable", false},
        {"isBidable", false},
        {"IsRecycleable", false},
        {"isAutoReleaseSet", false},
        {"isMeldable", false},
        {"isEquipable", false},
        {"isAutoReleasable", false},
        {"melds", json::array()}}},
      {"V1", "rope", {{"isMeldable", true}, {"melds", json::array()}, {"isListable", false}, {"isBidable", false}}},
      {"AL",
       "golden-carp",
       {{"isAutoReleasable", true}, {"isDroppable", false}, {"isListable", true}, {"isBidable", false}}},
      {"AL", "box-small", {{"isEquipable", true}, {"IsRecycleable", true}, {"isListable", true}}},
      {"V1", "box-small", {{"isEquipable", false}, {"isListable", false}}},
      {"", "box-small", {{"isEquipable", true}}},
      {"V1", "perch", {{"isAutoReleaseSet", true}, {"isAutoReleasable", true}, {"isDroppable", true}}},
      {"SAT-LAKE", "carp", {{"isAutoReleasable", false}, {"isAutoReleaseSet", false}, {"isListable", true}}},
      {"SAT-LAKE", "scrap-metal", {{"IsRecycleable", true}, {"isMeldable", true}, {"melds", json::array()}}},
      {"X", "salmon", {{"isDroppable", false}, {"melds", json::array()}}},
      {"AL", "no-such-item", {{"isDroppable", false}, {"isMeldable", false}, {"melds", json::array()}}},
  };
  const std::vector<std::string> order = {"isDroppable",      "isListable", "isBidable",   "IsRecycleable",
                                          "isAutoReleaseSet", "isMeldable", "isEquipable", "melds",
                                          "isAutoReleasable"};
  for (const OptionCase& c : cases) {
    const std::string text = call("M30", c.location, c.code);
    const auto ordered = nlohmann::ordered_json::parse(text);
    // Re-dumping the parsed text must reproduce it byte for byte. The answer therefore has no
    // spaces and keeps keys in the written order.
    EXPECT_EQ(ordered.dump(), text) << "the compact form a JSON writer gives";
    std::vector<std::string> keys;
    for (const auto& [key, value] : ordered.items()) keys.push_back(key);
    EXPECT_EQ(keys, order) << c.code;
    const json got = json::parse(text);
    EXPECT_TRUE(record_kinds::matches(got, record_kinds::kItemOptions)) << c.code;
    // Exactly nine keys, the same nine as the order list.
    EXPECT_EQ(got.size(), 9u) << c.code;
    for (const auto& [key, value] : c.expected.items()) {
      EXPECT_EQ(got.at(key), value) << c.location << " " << c.code << " " << key;
    }
  }
  // Rope has no melds on V1 but lists two at AL. The raw find checks that meldCode is written
  // first in the first meld.
  const std::string ropeText = call("M30", "AL", "rope");
  EXPECT_EQ(nlohmann::ordered_json::parse(ropeText).dump(), ropeText);
  EXPECT_NE(ropeText.find(R"("melds":[{"meldCode":"sea-chest","meldLabel":)"), std::string::npos) << ropeText;
  const json rope = options("AL", "rope").at("melds");
  ASSERT_EQ(rope.size(), 2u);
  EXPECT_EQ(rope[0].at("meldCode"), "sea-chest");
  EXPECT_EQ(rope[0].at("isEnabled"), true);
  EXPECT_EQ(rope[1].at("meldCode"), "boat");
  // Melds keep a fixed order, and a meld whose ingredients are short is listed but disabled.
  EXPECT_EQ(rope[1].at("isEnabled"), false) << "2 scrap metal missing";
}

TEST_F(InventoryRules, DroppingTakesTheUnitsAwayAndTheLastUnitTheItem) {
  // 49 cod minus 9 leaves 40. The store frees 13.5, which is 1.5 per cod.
  EXPECT_EQ(drop("AL", "cod", "9"), "");
  EXPECT_EQ(held("AL", "cod"), 40);
  EXPECT_DOUBLE_EQ(used("AL"), 110.0 - 13.5);
  // Dropping every tuna removes the item from AL altogether, so it is no longer listed.
  EXPECT_EQ(drop("", "tuna", "2"), "") << "the home location";
  EXPECT_EQ(held("AL", "tuna"), 0);
  EXPECT_EQ(call("M35", "tuna"), "FALSE");
  const json answer = envelope(call("M29", "SAT-LAKE", "bait", "1"));
  EXPECT_EQ(answer.at("errorDescription"), "");
  // A successful drop also leaves Content empty.
  EXPECT_EQ(answer.at("Content"), "");
}

struct RefusalCase {
  std::vector<std::string> args;
  const char* refusal;
};

TEST_F(InventoryRules, BadDropsAndRecyclesAreRefusedAndChangeNothing) {
  const json before = state();
  // A quantity must be a positive whole number that fits in 64 bits; 18446744073709551617 is 2^64
  // plus 1. Known items are named by their label in refusals, and an unknown code is echoed as
  // given. A count one above the holding, 50 of 49, is refused.
  const RefusalCase drops[] = {
      {{"AL", "cod", "0"}, "Invalid quantity."},
      {{"AL", "cod", "-1"}, "Invalid quantity."},
      {{"AL", "cod", "two"}, "Invalid quantity."},
      {{"AL", "cod", "1.5"}, "Invalid quantity."},
      {{"AL", "cod", ""}, "Invalid quantity."},
      {{"AL", "cod", "18446744073709551617"}, "Invalid quantity."},
      {{"AL", "cod", "99999999999999999999999"}, "Invalid quantity."},
      {{"AL", "pike", "1"}, "Pike is not at Alderon."},
      {{"X", "cod", "1"}, "Cod is not at BeachBar."},
      {{"AL", "kraken", "1"}, "kraken is not at Alderon."},
      {{"AL", "cod", "50"}, "You hold only 49 Cod."},
      {{"AL", "golden-carp", "1"}, "Golden carp cannot be dropped."},
      {{"FE", "lucky-token", "1"}, "Lucky token cannot be dropped."},
  };
  for (const RefusalCase& c : drops) {
    const json answer = envelope(call("M29", c.args[0], c.args[1], c.args[2]));
    EXPECT_EQ(answer.at("errorDescription"), c.refusal) << c.args[1] << " " << c.args[2];
    // Every refusal carries a nonzero errorId.
    EXPECT_NE(answer.at("errorId"), 0);
  }
  const RefusalCase recycles[] = {
      {{"AL", "cod", "0"}, "Invalid quantity."},
      {{"AL", "cod", "1"}, "Cod cannot be recycled."},
      {{"AL", "rope", "1"}, "Rope cannot be recycled."},
      {{"CU", "scrap-metal", "61"}, "You hold only 60 Scrap metal."},
      {{"TI", "scrap-metal", "1"}, "Scrap metal is not at Tijuana."},
  };
  // Recycle answers are plain text, not envelopes.
  for (const RefusalCase& c : recycles) EXPECT_EQ(call("M40", c.args[0], c.args[1], c.args[2]), c.refusal);
  // Comparing the whole state before and after proves that no refusal wrote anything.
  EXPECT_EQ(state(), before);
}

TEST_F(InventoryRules, RecyclingCreditsItsOre) {
  // Ore is read from the resources block of the loop answer, before and after the three recycles.
  const json before = loop().at("resources");
  ASSERT_EQ(call("M40", "SAT-LAKE", "old-anchor", "2"), "OK");
  ASSERT_EQ(call("M40", "CU", "scrap-metal", "10"), "OK");
  ASSERT_EQ(call("M40", "AL", "box-small", "1"), "OK");
  const json after = loop().at("resources");
  // Over the three recycles, iron rises by 24 + 50 + 20 = 94 in total and titanium by 4.
  EXPECT_EQ(after.at("fe").get<std::int64_t>(), before.at("fe").get<std::int64_t>() + 24 + 50 + 20);
  EXPECT_EQ(after.at("ti").get<std::int64_t>(), before.at("ti").get<std::int64_t>() + 4);
  // Both stores keep their remainder: 4 old anchors less 2 leaves 2, and 60 scrap metal less 10
  // leaves 50.
  EXPECT_EQ(held("SAT-LAKE", "old-anchor"), 2);
  EXPECT_EQ(held("CU", "scrap-metal"), 50);
}

TEST_F(InventoryRules, AStorageBoxRaisesACityStoreUpToFiveBoxes) {
  // Only a city can take a box, only a storage box can be equipped, and the box must be in that
  // city's store.
  const RefusalCase refused[] = {
      {{"V1", "box-small"}, "Boxes can only be equipped in a city."},
      {{"SAT-LAKE", "box-small"}, "Boxes can only be equipped in a city."},
      {{"X", "box-small"}, "Boxes can only be equipped in a city."},
      {{"AL", "cod"}, "Cod is not a storage box."},
      {{"AL", "crate"}, "crate is not a storage box."},
      {{"TI", "box-small"}, "Small storage box is not at Tijuana."},
  };
  const json before = state();
  for (const RefusalCase& c : refused) EXPECT_EQ(call("M31", c.args[0], c.args[1]), c.refusal);
  EXPECT_EQ(state(), before);
  ASSERT_EQ(call("M31", "AL", "box-small"), "OK");
  // One box raises AL from 120 to 140. The box leaves the store, so used capacity falls from 110
  // to 109.
  EXPECT_DOUBLE_EQ(view("AL").at("MaxCapacity").get<double>(), 140.0);
  EXPECT_DOUBLE_EQ(used("AL"), 109.0) << "the box itself left the store";
  EXPECT_EQ(loop().at("newInventoryEvents"), 1);
  const json stores = state().at("inventories");
  const auto al = std::find_if(stores.begin(), stores.end(), [](const json& l) { return l.at("code") == "AL"; });
  ASSERT_NE(al, stores.end());
  // The set command addresses state by JSON pointer, so AL's array index is looked up instead of
  // assumed.
  const std::string pointer = "/inventories/" + std::to_string(al - stores.begin()) + "/boxes";
  ASSERT_TRUE(control({{"cmd", "set"}, {"pointer", pointer}, {"value", 5}}).value("ok", false));
  // With boxes forced to 5 the store is at its limit. The equip is refused and AL keeps its
  // remaining box.
  EXPECT_EQ(call("M31", "AL", "box-small"), "This store cannot grow any further.");
  EXPECT_EQ(held("AL", "box-small"), 1);
}

TEST_F(InventoryRules, TransfersMoveExactlyTheUnitsWithinBothStoresAndKeepIds) {
  const std::int64_t salmonId = idOf("V1", "salmon");
  // The 5 salmon from V1 join AL's 3 in one stack. AL rises from 110 to 112.5 and V1 falls from
  // 19.25 to 16.75, so salmon take 0.5 each.
  ASSERT_EQ(transfer("V1", "AL", "salmon", "5"), "OK");
  EXPECT_EQ(held("V1", "salmon"), 0);
  EXPECT_EQ(held("AL", "salmon"), 8) << "merged with the 3 there";
  EXPECT_DOUBLE_EQ(used("AL"), 112.5);
  EXPECT_DOUBLE_EQ(used("V1"), 16.75);
  ASSERT_EQ(transfer("AL", "V1", "salmon", "2"), "OK");
  EXPECT_EQ(idOf("V1", "salmon"), salmonId) << "an item back at a place keeps its id";
  const std::int64_t alId = idOf("AL", "salmon");
  ASSERT_EQ(transfer("AL", "V1", "salmon", "1"), "OK");
  // An item that stays at a place keeps its ID when part of its stack is moved away.
  EXPECT_EQ(idOf("AL", "salmon"), alId);
  // AL stands at 111 after salmon went back, and 3 anchors fill it to 120, so each anchor takes
  // 3.0.
  ASSERT_EQ(transfer("V1", "AL", "old-anchor", "3"), "OK");
  EXPECT_DOUBLE_EQ(used("AL"), 120.0);
  EXPECT_EQ(transfer("V1", "AL", "old-anchor", "1"), "Not enough space at Alderon.");
  // 49 cod at 1.5 each need 73.5, far beyond V1's free room.
  EXPECT_EQ(transfer("AL", "V1", "cod", "49"), "Not enough space at Sea Breeze.");
  EXPECT_EQ(held("AL", "cod"), 49);
  ASSERT_EQ(transfer("AL", "V1", "cod", "2"), "OK");
  // Two cod left AL, freeing 3.0; 6 perch at 0.5 each take exactly that room.
  ASSERT_EQ(transfer("V1", "AL", "perch", "6"), "OK") << "3.0 into 3.0 of room fits exactly";
  EXPECT_DOUBLE_EQ(used("AL"), 120.0);
  EXPECT_EQ(held("V1", "perch"), 0);
}

TEST_F(InventoryRules, TransferRefusalsChangeNothing) {
  const json before = state();
  // Transfers pair a boat only with the city it lies at, in either direction. V2 to CU passes that
  // check and fails on holdings. Absent items report a holding of 0, where drop says the item is
  // not there. Eight cod need 12.0, but V1 has 10.75 free.
  const RefusalCase cases[] = {
      {{"V3", "AL", "salmon", "1"}, "Transfers need a boat and the city where it lies."},
      {{"V1", "CU", "salmon", "1"}, "Transfers need a boat and the city where it lies."},
      {{"V4", "AL", "salmon", "1"}, "Transfers need a boat and the city where it lies."},
      {{"V3", "X", "salmon", "1"}, "Transfers need a boat and the city where it lies."},
      {{"AL", "CU", "cod", "1"}, "Transfers need a boat and the city where it lies."},
      {{"V1", "V1", "salmon", "1"}, "Transfers need a boat and the city where it lies."},
      {{"", "V1", "cod", "1"}, "Transfers need a boat and the city where it lies."},
      {{"V1", "AL", "salmon", "0"}, "Invalid quantity."},
      {{"V1", "AL", "salmon", "-5"}, "Invalid quantity."},
      {{"V1", "AL", "salmon", "5x"}, "Invalid quantity."},
      {{"V1", "AL", "salmon", "123456789012345678901"}, "Invalid quantity."},
      {{"V1", "AL", "salmon", "6"}, "You hold only 5 Salmon."},
      {{"V1", "AL", "tuna", "1"}, "You hold only 0 Tuna."},
      {{"V1", "AL", "kraken", "1"}, "You hold only 0 kraken."},
      {{"V2", "CU", "salmon", "1"}, "You hold only 0 Salmon."},
      {{"AL", "V1", "cod", "8"}, "Not enough space at Sea Breeze."},
  };
  for (const RefusalCase& c : cases) {
    EXPECT_EQ(transfer(c.args[0], c.args[1], c.args[2], c.args[3]), c.refusal) << c.args[0] << "->" << c.args[1];
  }
  EXPECT_EQ(state(), before);
  EXPECT_EQ(call("M57"), "FALSE");
}

TEST_F(InventoryRules, ABoatsCargoFlagsFollowTransfersAndDirtyTheWorld) {
  auto boat = [&] { return json::parse(call("M87", "V1")); };
  EXPECT_EQ(boat().at("hasFish"), true);
  ASSERT_EQ(transfer("V1", "AL", "salmon", "5"), "OK");
  EXPECT_EQ(call("M57"), "FALSE") << "perch still aboard";
  ASSERT_EQ(transfer("V1", "AL", "perch", "6"), "OK");
  EXPECT_EQ(call("M57"), "TRUE");
  EXPECT_EQ(boat().at("hasFish"), false);
  EXPECT_EQ(boat().at("hasResource"), true) << "rope and an old anchor";
  ASSERT_EQ(transfer("AL", "V2", "cod", "1"), "Transfers need a boat and the city where it lies.");
}

TEST_F(InventoryRules, TwoThreadsRacingForTheLastUnitMoveItOnce) {
  for (int round = 0; round < 10; ++round) {
    // Each round starts with one box on V1 and two at AL.
    ASSERT_EQ(held("V1", "box-small"), 1);
    std::string first;
    std::string second;
    std::thread a([&] { first = lib().call("M41", "V1", "AL", "box-small", "1"); });
    std::thread b([&] { second = lib().call("M41", "V1", "AL", "box-small", "1"); });
    a.join();
    b.join();
    // Exactly one of the two racing transfers succeeds, and the box is moved back so the next
    // round starts from the same state.
    EXPECT_EQ((first == "OK") + (second == "OK"), 1) << first << " / " << second;
    EXPECT_EQ(held("V1", "box-small"), 0);
    EXPECT_EQ(held("AL", "box-small"), 3);
    ASSERT_EQ(transfer("AL", "V1", "box-small", "1"), "OK");
  }
}

TEST_F(InventoryRules, AFailedSaveLosesAndDuplicatesNothing) {
  const json before = state();
  {
    // While the lock holds the database file, as locked() confirms, each of the four writes must
    // fail.
    WriteLock lock(m_dir / "bcr.db");
    ASSERT_TRUE(lock.locked());
    EXPECT_NE(transfer("V1", "AL", "salmon", "5"), "OK");
    EXPECT_NE(envelope(call("M29", "AL", "cod", "1")).at("errorDescription"), "");
    EXPECT_NE(call("M40", "CU", "scrap-metal", "1"), "OK");
    EXPECT_NE(call("M31", "AL", "box-small"), "OK");
  }
  // Afterwards nothing moved and no inventory event was queued, and the same transfer succeeds
  // once the lock is released.
  EXPECT_EQ(state(), before);
  EXPECT_EQ(held("V1", "salmon"), 5);
  EXPECT_EQ(held("AL", "salmon"), 3);
  EXPECT_EQ(loop().at("newInventoryEvents"), 0);
  EXPECT_EQ(transfer("V1", "AL", "salmon", "5"), "OK");
}

}  // namespace
