// Fishing trips, auto-release, melds and achievements through the exports,
// in the test control's "inventory-branches" world (home AL at 110 of 120).
#include <set>

#include "support/record_kinds.h"
#include "support/stand_in_test.h"
#include "support/write_lock.h"

namespace {

using nlohmann::json;

class FishingAndMelds : public StandInTest {
 protected:
  // Each test starts logged in with a manual clock, so time moves only through "advance" commands.
  // The world is "inventory-branches"; its load returns the catches map whose named answers fish()
  // selects.
  void SetUp() override {
    StandInTest::SetUp();
    login();
    control({{"cmd", "clock"}, {"mode", "manual"}});
    const json loaded = control({{"cmd", "scenario"}, {"name", "inventory-branches"}});
    ASSERT_TRUE(loaded.value("ok", false)) << loaded.dump();
    m_catches = loaded.at("catches");
    // The loop answer that follows the load is read and dropped here.
    loop();
  }

  // Starts a trip that lands the named catch of the scenario.
  json fish(const std::string& name) {
    // The scripted answer is queued with the control before M27, so the trip lands exactly that
    // catch; a cooldown answer of "null" parses to a JSON null.
    control({{"cmd", "catch"}, {"answer", m_catches.at(name)}});
    return json::parse(call("M27"));
  }
  // Scans the M28 listing of the location and returns 0 when the code is absent, so a kind
  // released in full reads as 0 instead of failing.
  std::int64_t held(const std::string& location, const std::string& code) {
    const json items = json::parse(call("M28", location)).at("Items");
    for (const auto& item : items) {
      if (item.at("Code") == code) return item.at("Quantity");
    }
    return 0;
  }
  double used(const std::string& location) { return json::parse(call("M28", location)).at("CurrentCapacity"); }
  // Goes through loop(), so reading experience also consumes that loop answer's events.
  std::int64_t xp() { return loop().at("tier").at("CurrentXP"); }
  // Returns the error description, which is empty on success.
  std::string release(std::int64_t id, const std::string& quantity) {
    return envelope(call("M39", std::to_string(id), quantity)).at("errorDescription");
  }
  // Sixty seconds is the cooldown seen in TheCooldownAnswersNullAndCountsDown, so the next trip is
  // allowed.
  void nextTrip() { control({{"cmd", "clock"}, {"advance", 60}}); }

  json m_catches;
};

TEST_F(FishingAndMelds, ACatchIsReleasedInPartAndTheRestKeptAtHome) {
  const std::int64_t xpBefore = xp();
  const json caught = fish("mixed");
  ASSERT_TRUE(record_kinds::matches(caught, record_kinds::kFishingContentList));
  ASSERT_EQ(caught.size(), 4u);
  std::set<std::int64_t> ids;
  for (const auto& entry : caught) {
    ids.insert(entry.at("eventId").get<std::int64_t>());
    EXPECT_EQ(entry.at("eventSource"), "assettype");
    EXPECT_EQ(entry.at("isObtainable"), true);
  }
  EXPECT_EQ(ids.size(), 4u);
  EXPECT_EQ(caught[1].at("eventCode"), "golden-carp");
  // Compared in dumped form, so the volume must be the float 0.0, not the integer 0.
  EXPECT_EQ(caught[1].at("eventVolume").dump(), "0.0");
  EXPECT_EQ(caught[3].at("quantity"), 6);
  const std::int64_t carp = caught[3].at("eventId");
  // Worked through: 6 carp, 2 released leaves 4, so asking for 5 reports "Only 4 left."; releasing
  // the last 4 removes the entry, after which its id is unknown.
  EXPECT_EQ(release(carp, "2"), "");
  EXPECT_EQ(release(carp, "5"), "Only 4 left.");
  EXPECT_EQ(release(carp, "0"), "Invalid quantity.");
  EXPECT_EQ(release(carp, "-1"), "Invalid quantity.");
  EXPECT_EQ(release(9999, "1"), "Unknown catch 9999.");
  // A non-numeric id gets the same unknown-catch message as an unknown number.
  EXPECT_EQ(envelope(call("M39", "abc", "1")).at("errorDescription"), "Unknown catch abc.");
  EXPECT_EQ(release(carp, "4"), "");
  EXPECT_EQ(release(carp, "1"), "Unknown catch " + std::to_string(carp) + ".") << "released whole";
  // While the trip is open, no inventory event is counted; after M42 closes it, the next loop
  // reports one.
  EXPECT_EQ(loop().at("newInventoryEvents"), 0);
  EXPECT_EQ(call("M42"), "OK");
  EXPECT_EQ(held("AL", "tuna"), 3);
  EXPECT_EQ(held("AL", "golden-carp"), 2);
  EXPECT_EQ(held("AL", "salmon"), 8);
  EXPECT_EQ(held("AL", "carp"), 0);
  // From 110 of 120 used, the part of the catch that was kept brings AL to 115.
  EXPECT_DOUBLE_EQ(used("AL"), 115.0);
  const json content = loop();
  EXPECT_EQ(content.at("newInventoryEvents"), 1);
  EXPECT_EQ(content.at("newAchievementEvents"), json::array({"golden-luck"}));
  // All experience from the trip lands in one loop answer, as the sum of the four terms the test
  // expects.
  EXPECT_EQ(content.at("tier").at("CurrentXP").get<std::int64_t>(), xpBefore + 60 + 150 + 5 * 12 + 100);
  // After M42 the trip is closed, so a second M42 and any release are refused.
  EXPECT_EQ(call("M42"), "ERROR") << "no trip is open any more";
  EXPECT_EQ(release(carp, "1"), "No fishing session is open.");
}

TEST_F(FishingAndMelds, KeptFishMayRaiseTheTierOnce) {
  // With xp set to 490, keeping the "exact" catch moves the player to tier 2; the tier event must
  // come only after M42, and only once.
  ASSERT_TRUE(control({{"cmd", "set"}, {"pointer", "/xp"}, {"value", 490}}).value("ok", false));
  loop();
  fish("exact");
  EXPECT_EQ(loop().at("tierChangedEvents"), 0) << "experience comes when the catch is kept";
  ASSERT_EQ(call("M42"), "OK");
  const json content = loop();
  EXPECT_EQ(content.at("tierChangedEvents"), 1);
  EXPECT_EQ(content.at("tier").at("TierID"), 2);
  EXPECT_EQ(loop().at("tierChangedEvents"), 0);
}

TEST_F(FishingAndMelds, TheCooldownAnswersNullAndCountsDown) {
  EXPECT_EQ(fish("nothing"), nullptr);
  // Worked through: 60 after a trip, 15 left after 45 more seconds, 0 after 15 more, when M27
  // lands a catch and the cooldown restarts at 60.
  EXPECT_EQ(loop().at("remainingCooldownTime"), 60);
  EXPECT_EQ(fish("mixed"), nullptr) << "the fish are not biting yet";
  control({{"cmd", "clock"}, {"advance", 45}});
  EXPECT_EQ(loop().at("remainingCooldownTime"), 15);
  // During the cooldown, M27 answers the literal text "null".
  EXPECT_EQ(call("M27"), "null");
  control({{"cmd", "clock"}, {"advance", 15}});
  const json caught = json::parse(call("M27"));
  ASSERT_EQ(caught.size(), 4u) << "the script waited for the cooldown";
  EXPECT_EQ(loop().at("remainingCooldownTime"), 60);
}

TEST_F(FishingAndMelds, ACatchKeepsWhatFitsAndFitsExactly) {
  const json tooBig = fish("tooBig");
  // The tooBig catch needs 12.5 of volume, 2.5 per tuna, against the 10 of room left, so 4 tuna
  // fit and AL reaches exactly 120.
  EXPECT_DOUBLE_EQ(tooBig[0].at("eventVolume").get<double>() * tooBig[0].at("quantity").get<double>(), 12.5);
  ASSERT_EQ(call("M42"), "OK");
  EXPECT_EQ(held("AL", "tuna"), 2 + 4) << "10 of room take 4 tuna; the fifth is released";
  EXPECT_DOUBLE_EQ(used("AL"), 120.0);
  // M29 with quantity 4 must succeed before the next trip; afterwards the "exact" catch fills AL
  // back to exactly 120, with 55 cod held.
  ASSERT_EQ(envelope(call("M29", "AL", "tuna", "4")).at("errorDescription"), "");
  nextTrip();
  fish("exact");
  ASSERT_EQ(call("M42"), "OK");
  EXPECT_DOUBLE_EQ(used("AL"), 120.0);
  EXPECT_EQ(held("AL", "cod"), 55);
}

TEST_F(FishingAndMelds, AFindAloneIsAnEventWhoseExperienceCountsAtOnce) {
  const std::int64_t before = xp();
  const json found = fish("find");
  ASSERT_EQ(found.size(), 1u);
  // A find cannot be kept: its 50 xp count as soon as it is landed, M42 has nothing to keep and
  // answers ERROR, and the xp stays the same.
  EXPECT_EQ(found[0].at("isObtainable"), false);
  EXPECT_EQ(found[0].at("xpValue"), 50);
  EXPECT_NE(found[0].at("EventDescription").get<std::string>().find("#XP#"), std::string::npos);
  EXPECT_EQ(found[0].at("EventImageUrl"), "fishes/bottle.png");
  EXPECT_EQ(xp(), before + 50);
  EXPECT_EQ(call("M42"), "ERROR");
  EXPECT_EQ(xp(), before + 50);
}

TEST_F(FishingAndMelds, InventoryEventsWaitWhileACatchIsOpen) {
  fish("mixed");
  control({{"cmd", "event"}, {"kind", "inventory"}, {"code", "pike"}, {"quantity", 1}});
  // The pike event raised while the trip is open is held back; after M42 it and the trip's own
  // event both arrive, two in all.
  EXPECT_EQ(loop().at("newInventoryEvents"), 0);
  ASSERT_EQ(call("M42"), "OK");
  EXPECT_EQ(loop().at("newInventoryEvents"), 2);
}

TEST_F(FishingAndMelds, AutoReleaseFlagsFollowAndLeaveFishOut) {
  // Maps each code of the M32 list to its IsAutoReleaseSet flag.
  auto flags = [&] {
    json out = json::object();
    for (const auto& entry : json::parse(call("M32")))
      out[entry.at("Code").get<std::string>()] = entry.at("IsAutoReleaseSet");
    return out;
  };
  EXPECT_TRUE(record_kinds::matches(json::parse(call("M32")), record_kinds::kAutoReleaseList));
  EXPECT_EQ(json::parse(call("M32")).at(0).at("Code"), "salmon");
  EXPECT_EQ(flags(),
            json({{"salmon", false}, {"trout", true}, {"perch", true}, {"tuna", false}, {"golden-carp", false}}));
  // Worked through: M34 on perch leaves it on, M34 on trout turns it off, M33 on salmon turns it
  // on, and M33 on "rope", which is not on the list, answers ERROR.
  EXPECT_EQ(call("M34", "perch"), "OK");
  EXPECT_EQ(call("M34", "trout"), "OK");
  EXPECT_EQ(call("M33", "salmon"), "OK");
  EXPECT_EQ(call("M33", "rope"), "ERROR");
  EXPECT_EQ(flags(),
            json({{"salmon", true}, {"trout", false}, {"perch", true}, {"tuna", false}, {"golden-carp", false}}))
      << "perch is locked on";
  EXPECT_EQ(json::parse(call("M30", "AL", "salmon")).at("isAutoReleaseSet"), true);
  // With salmon now on auto-release, the "mixed" catch comes back with three entries and no
  // salmon.
  const json caught = fish("mixed");
  for (const auto& entry : caught) EXPECT_NE(entry.at("eventCode"), "salmon");
  EXPECT_EQ(caught.size(), 3u);
  ASSERT_EQ(call("M42"), "OK");
  EXPECT_TRUE(flags().contains("carp")) << "a kind caught for the first time joins the list";
}

// The auto-release list offers every kind that came out of the water: a
// kind the player always throws back, or that finds no room, is on it too.
TEST_F(FishingAndMelds, AKindNeverKeptIsOfferedForAutoRelease) {
  const auto listed = [&] {
    std::set<std::string> codes;
    for (const auto& entry : json::parse(call("M32"))) codes.insert(entry.at("Code"));
    return codes;
  };
  ASSERT_EQ(listed().count("cod"), 0u);
  ASSERT_EQ(listed().count("eel"), 0u);
  const std::int64_t cod = held("AL", "cod");
  control({{"cmd", "catch"},
           {"answer", json::array({{{"code", "cod"}, {"quantity", 3}}, {{"code", "eel"}, {"quantity", 2}}})}});
  const json caught = json::parse(call("M27"));
  ASSERT_EQ(caught.size(), 2u);
  EXPECT_EQ(listed().count("cod"), 1u) << "known as soon as it is landed";
  for (const auto& entry : caught) {
    // Every landed entry is released in full, so nothing is kept and the cod count stays as it
    // was.
    ASSERT_EQ(release(entry.at("eventId"), std::to_string(entry.at("quantity").get<std::int64_t>())), "");
  }
  ASSERT_EQ(call("M42"), "OK");
  EXPECT_EQ(held("AL", "cod"), cod) << "all released";
  EXPECT_EQ(listed().count("cod"), 1u);
  EXPECT_EQ(listed().count("eel"), 1u);
  EXPECT_EQ(call("M33", "cod"), "OK");
  EXPECT_EQ(json::parse(call("M30", "AL", "cod")).at("isAutoReleasable"), true);
}

TEST_F(FishingAndMelds, DrawnCatchesComeFromTheWatersFished) {
  // A fixed seed makes the sixty drawn trips repeatable; with cod on auto-release, only the kinds
  // in sea may appear.
  control({{"cmd", "seed"}, {"value", 42}});
  ASSERT_EQ(call("M33", "cod"), "OK");
  const std::set<std::string> sea = {"pike", "eel", "tuna", "golden-carp", "bottle"};
  int caught = 0;
  // Each trip is followed by a 60-second advance, so the cooldown never decides the outcome;
  // between 21 and 59 of the 60 trips must land something.
  for (int trip = 0; trip < 60; ++trip) {
    const std::string answer = call("M27");
    if (answer != "null") {
      ++caught;
      const json entries = json::parse(answer);
      ASSERT_TRUE(record_kinds::matches(entries, record_kinds::kFishingContentList)) << answer;
      ASSERT_GE(entries.size(), 1u);
      ASSERT_LE(entries.size(), 4u);
      for (const auto& entry : entries) {
        EXPECT_TRUE(sea.count(entry.at("eventCode").get<std::string>())) << entry.dump();
        EXPECT_GE(entry.at("quantity").get<int>(), 1);
        EXPECT_LE(entry.at("quantity").get<int>(), 12);
      }
    }
    nextTrip();
  }
  EXPECT_GT(caught, 20);
  EXPECT_LT(caught, 60) << "sometimes nothing bites";
}

TEST_F(FishingAndMelds, MeldsListByTierWithTheirStates) {
  const json melds = json::parse(call("M89"));
  ASSERT_TRUE(record_kinds::matches(melds, record_kinds::kMeldContentList));
  std::vector<std::string> codes;
  std::vector<std::int64_t> tiers;
  for (const auto& meld : melds) {
    codes.push_back(meld.at("asset").at("code"));
    tiers.push_back(meld.at("asset").at("tier"));
    // Every listed meld's asset is marked as obtained by "meld".
    EXPECT_EQ(meld.at("asset").at("obtained"), "meld");
    // the achievements page replaces "#XP#" and "#ECO#" only: no inventory marks
    const std::string description = meld.at("asset").at("description");
    EXPECT_EQ(description.find("#VOL#"), std::string::npos) << description;
    EXPECT_EQ(description.find("#tier#"), std::string::npos) << description;
    EXPECT_TRUE(description.ends_with(" #XP#")) << description;
    // Since the description ends with " #XP#", finding the first "#XP#" at size minus 4 means it
    // appears exactly once.
    EXPECT_EQ(description.find("#XP#"), description.size() - 4) << "the experience once: " << description;
  }
  // By tier, lowest first; recipes of one tier in the recipes' own order,
  // each keeping its place in that order as its id.
  EXPECT_EQ(codes, (std::vector<std::string>{"boat", "fish-platter", "motor-boat", "sea-chest", "cannon-mk2"}));
  EXPECT_EQ(tiers, (std::vector<std::int64_t>{1, 2, 2, 3, 3}));
  std::vector<std::int64_t> ids;
  for (const auto& meld : melds) ids.push_back(meld.at("asset").at("ID"));
  // The ids are positions in the recipes' order while the list is sorted by tier, so sea-chest has
  // id 1 but stands at index 3.
  EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 4, 5, 1, 3}));
  const json& seaChest = melds[3];
  EXPECT_EQ(seaChest.at("asset").at("description"), "A chest for a sailor's treasures. #XP#");
  EXPECT_EQ(seaChest.at("quantity"), 2);
  EXPECT_EQ(seaChest.at("isMeldable"), true);
  EXPECT_EQ(seaChest.at("hasMeld"), true);
  const json& boat = melds[0];
  // The boat cannot be made: it needs 2 scrap metal and none is held, so 2 are missing.
  EXPECT_EQ(boat.at("quantity"), 0);
  EXPECT_EQ(boat.at("isMeldable"), false);
  EXPECT_EQ(boat.at("missingItems"), json::array({{{"code", "scrap-metal"},
                                                   {"label", "Scrap metal"},
                                                   {"availableQuantity", 0},
                                                   {"requiredQuantity", 2},
                                                   {"missingQuantity", 2}}}));
  const json& fishPlatter = melds[1];
  EXPECT_EQ(fishPlatter.at("isMeldable"), true);
  EXPECT_EQ(fishPlatter.at("missingItems"), json::array());
}

TEST_F(FishingAndMelds, AMeldUsesItsIngredientsDeliversItsProductAndReachesTheLimit) {
  const json prepared = envelope(call("M37", "fish-platter"));
  ASSERT_EQ(prepared.at("errorDescription"), "");
  const json info = json::parse(prepared.at("Content").get<std::string>());
  EXPECT_TRUE(record_kinds::matches(info, record_kinds::kMeldInfo));
  EXPECT_EQ(info.at("MeldAssetCode"), "fish-platter");
  // MaxQuantity is 1, which is why "2" is refused below, along with zero, empty, non-numeric and
  // negative input.
  EXPECT_EQ(info.at("MaxQuantity"), 1);
  EXPECT_EQ(info.at("MeldAssetDescription"), "Makes one Fish platter. #XP#40");
  ASSERT_EQ(info.at("InventoryItems").size(), 2u);
  EXPECT_EQ(info.at("InventoryItems")[0].at("RqQuantity"), 3);
  EXPECT_EQ(info.at("InventoryItems")[0].at("Quantity"), 3);
  EXPECT_EQ(envelope(call("M37", "boat")).at("errorDescription"), "Missing ingredients: 2 Scrap metal.");
  EXPECT_EQ(envelope(call("M37", "cannon-mk2")).at("errorDescription"),
            "Missing ingredients: 1 Cannon Mk1, 10 Scrap metal.");
  EXPECT_EQ(envelope(call("M37", "motor-boat")).at("errorDescription"),
            "Motor boat is made only before you move to the sea: it is of no use there.");
  EXPECT_EQ(envelope(call("M37", "kraken")).at("errorDescription"), "Unknown meld.");
  const json before = state();
  for (const char* quantity : {"2", "0", "", "one", "-1"}) {
    EXPECT_EQ(envelope(call("M38", "fish-platter", quantity)).at("errorDescription"), "Invalid quantity.");
  }
  EXPECT_EQ(envelope(call("M38", "boat", "1")).at("errorDescription"), "Missing ingredients: 2 Scrap metal.");
  // None of the refused calls may change the state.
  EXPECT_EQ(state(), before);
  const std::int64_t xpBefore = xp();
  ASSERT_EQ(envelope(call("M38", "fish-platter", "1")).at("errorDescription"), "");
  EXPECT_EQ(held("AL", "salmon"), 0);
  EXPECT_EQ(held("AL", "trout"), 0);
  EXPECT_EQ(held("AL", "fish-platter"), 1);
  const json content = loop();
  // One meld brings the count to 10, the limit that sea-chest then reports; after 86400 seconds
  // the count is back at 0.
  EXPECT_EQ(content.at("meldInfo").at("meldCount"), 10);
  EXPECT_EQ(content.at("newAchievementEvents"), json::array({"first-meld"}));
  EXPECT_EQ(content.at("tier").at("CurrentXP").get<std::int64_t>(), xpBefore + 40 + 40);
  EXPECT_EQ(envelope(call("M37", "sea-chest")).at("errorDescription"), "Meld limit reached (10/10).");
  // At the limit, no meld can be made, though fish-platter still shows hasMeld.
  for (const auto& meld : json::parse(call("M89"))) EXPECT_EQ(meld.at("isMeldable"), false);
  EXPECT_EQ(json::parse(call("M89"))[1].at("asset").at("code"), "fish-platter");
  EXPECT_EQ(json::parse(call("M89"))[1].at("hasMeld"), true);
  control({{"cmd", "clock"}, {"advance", 86400}});
  EXPECT_EQ(loop().at("meldInfo").at("meldCount"), 0) << "a new day";
  EXPECT_EQ(envelope(call("M38", "sea-chest", "1")).at("errorDescription"), "");
  // first-meld was announced earlier, so a meld on the next day adds no achievement event.
  EXPECT_EQ(loop().at("newAchievementEvents"), json::array()) << "announced once";
}

TEST_F(FishingAndMelds, AchievementsStayEarnedAfterARestart) {
  const json list = json::parse(call("M88"));
  ASSERT_TRUE(record_kinds::matches(list, record_kinds::kAchievementList));
  std::vector<std::int64_t> ids;
  int hidden = 0;
  int gained = 0;
  for (const auto& a : list) {
    ids.push_back(a.at("ID"));
    // An entry with an empty label counts as hidden; each hasAchivement flag adds 0 or 1.
    hidden += a.at("label") == "";
    gained += a.at("hasAchivement").get<bool>();
  }
  EXPECT_FALSE(std::is_sorted(ids.begin(), ids.end()));
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(gained, 3);
  ASSERT_EQ(envelope(call("M38", "fish-platter", "1")).at("errorDescription"), "");
  // After reopen and a new login, the meld's achievement is counted (4 instead of 3), no
  // achievement event is announced again, and the platter is still held.
  ASSERT_TRUE(control({{"cmd", "reopen"}}).value("ok", false));
  login();
  int gainedAfter = 0;
  for (const auto& a : json::parse(call("M88"))) gainedAfter += a.at("hasAchivement").get<bool>();
  EXPECT_EQ(gainedAfter, 4);
  EXPECT_EQ(loop().at("newAchievementEvents"), json::array());
  EXPECT_EQ(held("AL", "fish-platter"), 1);
}

TEST_F(FishingAndMelds, AMeldOrACatchWhoseSaveFailsChangesNothing) {
  fish("mixed");
  const json before = state();
  {
    WriteLock lock(m_dir / "bcr.db");
    ASSERT_TRUE(lock.locked());
    // Under the lock, both the meld and the closing of the open trip are refused and the state
    // matches the snapshot; unlocked, both go through.
    EXPECT_NE(envelope(call("M38", "fish-platter", "1")).at("errorDescription"), "");
    EXPECT_EQ(call("M42"), "ERROR");
  }
  EXPECT_EQ(state(), before);
  EXPECT_EQ(call("M42"), "OK");
  EXPECT_EQ(envelope(call("M38", "fish-platter", "1")).at("errorDescription"), "");
}

}  // namespace
