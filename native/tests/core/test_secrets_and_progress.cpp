/*
 * These tests cover several parts of the game model. Keys derived from a passphrase and salt are
 * checked, along with sealing text under a key and a context string. Further tests cover
 * experience tiers and how experience raises them, the JSON round trip of GameState with defaults
 * for missing fields, and the chain clock of one block per 600 seconds from a base time.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/base/secrets.h"
#include "core/model/game_state.h"
#include "core/model/progress.h"
#include "core/sim/chain.h"
#include "core/model/event_queue.h"

namespace {

using namespace bcr;

// Small derivation costs keep this test quick; the library uses the standard ones.
secrets::KdfParams quick() { return {1, 8192}; }

TEST(Secrets, TheSameSaltAndPassphraseGiveTheSameKeys) {
  const secrets::Salt salt = secrets::randomSalt();
  // Same passphrase and same salt, derived twice; one changed letter, or a fresh salt, must give a
  // different verifier.
  const secrets::DerivedKeys a = secrets::derive("passphrase", salt, quick());
  const secrets::DerivedKeys b = secrets::derive("passphrase", salt, quick());
  const secrets::DerivedKeys other = secrets::derive("passphrasf", salt, quick());
  EXPECT_TRUE(secrets::verifierMatches(a.verifier, b.verifier));
  EXPECT_FALSE(secrets::verifierMatches(a.verifier, other.verifier));
  EXPECT_FALSE(
      secrets::verifierMatches(a.verifier, secrets::derive("passphrase", secrets::randomSalt(), quick()).verifier));
  EXPECT_EQ(a.sealingKey.view(), b.sealingKey.view());
  // The sealing key must not equal the verifier's bytes.
  EXPECT_NE(std::string(a.sealingKey.view()), std::string(a.verifier.begin(), a.verifier.end()));
}

TEST(Secrets, SealedTextOpensOnlyWithItsKeyAndContext) {
  const secrets::Salt salt = secrets::randomSalt();
  const secrets::DerivedKeys keys = secrets::derive("passphrase", salt, quick());
  const std::string words = "abandon ability able about above absent absorb abstract absurd abuse access accident";
  const auto sealed = secrets::seal(keys.sealingKey, words, "wallet 1");
  // The sealed bytes must not contain the plain words.
  EXPECT_EQ(std::string(sealed.begin(), sealed.end()).find("abandon"), std::string::npos);
  EXPECT_EQ(secrets::open(keys.sealingKey, sealed, "wallet 1").view(), words);
  // Opening fails with the wrong context, with a key from another passphrase, or after one bit is
  // flipped.
  EXPECT_THROW(secrets::open(keys.sealingKey, sealed, "wallet 2"), std::runtime_error);
  EXPECT_THROW(secrets::open(secrets::derive("other", salt, quick()).sealingKey, sealed, "wallet 1"),
               std::runtime_error);
  auto tampered = sealed;
  tampered[20] ^= 1;
  EXPECT_THROW(secrets::open(keys.sealingKey, tampered, "wallet 1"), std::runtime_error);
  // Sealing the same words twice gives different bytes.
  EXPECT_NE(secrets::seal(keys.sealingKey, words, "wallet 1"), sealed) << "a fresh nonce every time";
}

TEST(Tiers, BoundsAndPercent) {
  struct Case {
    std::int64_t xp, tier, lower, upper, percent;
  };
  // Each row lists xp, tier, lower bound, upper bound and percent. Percent rounds down, so 499 of
  // 0..500 gives 99, not 100. From 40000 up, tier 6 stays at 100 percent.
  const Case cases[] = {{0, 1, 0, 500, 0},
                        {250, 1, 0, 500, 50},
                        {499, 1, 0, 500, 99},
                        {500, 2, 500, 1500, 0},
                        {3999, 3, 1500, 4000, 99},
                        {20000, 6, 20000, 40000, 0},
                        {40000, 6, 20000, 40000, 100},
                        {INT64_MAX, 6, 20000, 40000, 100}};
  for (const auto& c : cases) {
    const TierInfo info = tierFor(c.xp);
    EXPECT_EQ(info.tierId, c.tier) << c.xp;
    EXPECT_EQ(info.lower, c.lower) << c.xp;
    EXPECT_EQ(info.upper, c.upper) << c.xp;
    EXPECT_EQ(info.percent, c.percent) << c.xp;
  }
}

TEST(Tiers, ExperienceCountsEachTierRisen) {
  GameState state;
  EventQueue events;
  addExperience(state, events, 499);
  EXPECT_EQ(events.tierChangedEvents, 0);
  // The xp goes from 499 to 5499, passing 500, 1500 and 4000, so three tier changes are counted.
  addExperience(state, events, 5000);
  EXPECT_EQ(events.tierChangedEvents, 3);
  // Adding INT64_MAX to 5499 stops at INT64_MAX rather than wrapping around.
  addExperience(state, events, INT64_MAX);
  EXPECT_EQ(state.xp, INT64_MAX);
}

TEST(GameStateJson, RoundTripsAndKeepsDefaultsForMissingFields) {
  GameState state;
  state.home = "FE";
  state.ores.fe = 300;
  InventoryLocation lake{"SAT-LAKE", 50, {}};
  state.addItem(lake, "salmon", 2);
  // The second add of salmon merges into the first, giving one item with quantity 5.
  state.addItem(lake, "salmon", 3);
  state.inventories.push_back(lake);
  const GameState back = nlohmann::json(state).get<GameState>();
  EXPECT_EQ(nlohmann::json(back), nlohmann::json(state));
  ASSERT_EQ(back.inventories.at(0).items.size(), 1u) << "units of one code merge";
  EXPECT_EQ(back.inventories.at(0).items.at(0).quantity, 5);
  // A document holding only home keeps every other field at its default, such as maxMeldCount 10.
  const GameState partial = nlohmann::json::parse(R"({"home":"AL"})").get<GameState>();
  EXPECT_EQ(partial.home, "AL");
  EXPECT_EQ(partial.maxMeldCount, 10);
  // A field of the wrong JSON type makes the read throw rather than fall back to a default.
  EXPECT_THROW(nlohmann::json::parse(R"({"xp":"lots"})").get<GameState>(), nlohmann::json::exception);
}

TEST(Chain, OneBlockEveryTenMinutes) {
  EXPECT_EQ(chain::height(chain::kBaseTime), chain::kBaseHeight);
  EXPECT_EQ(chain::height(chain::kBaseTime + 599), chain::kBaseHeight);
  // The height rises only once a full 600 seconds have passed: at base time plus 599 it is still
  // the base height.
  EXPECT_EQ(chain::height(chain::kBaseTime + 600), chain::kBaseHeight + 1);
  EXPECT_EQ(chain::blockTime(chain::kBaseHeight + 2), chain::kBaseTime + 1200);
  EXPECT_EQ(chain::blockHash(7), chain::blockHash(7));
  EXPECT_EQ(chain::blockHash(7).size(), 64u);
  EXPECT_NE(chain::blockHash(7), chain::blockHash(8));
}

}  // namespace
