// Coins, units and stocks are only ever moved by the market: after a long
// seeded mix of market calls, refusals and clock steps, with traders, faucets,
// draws and stock offers at work, everything adds up as before, and the only
// coins that left the player and the traders went to the fees.
#include <algorithm>
#include <random>
#include <set>

#include "market_totals.h"
#include "support/stand_in_test.h"

namespace {

using nlohmann::json;

class MarketConservation : public StandInTest {
 protected:
  void SetUp() override {
    StandInTest::SetUp();
    freezeClock(2024);
    login();
    ASSERT_TRUE(control({{"cmd", "scenario"}, {"name", "market-branches"}}).value("ok", false));
    ASSERT_TRUE(
        control({{"cmd", "market"}, {"traders", true}, {"offers", true}, {"winPercent", 20}}).value("ok", false));
  }

  template <typename T, std::size_t N>
  const T& any(const T (&list)[N]) {
    return list[std::uniform_int_distribution<std::size_t>(0, N - 1)(m_rng)];
  }

  std::string someOrderId(const json& state) {
    const json& orders = state.at("orders");
    if (orders.empty() || m_rng() % 10 == 0) return "999999";
    return std::to_string(orders.at(m_rng() % orders.size()).at("id").get<std::int64_t>());
  }

  // One random market call (or a step of the clock).
  void randomCall(const json& state) {
    static const char* const kPlaces[] = {"SAT-LAKE", "AL", "CU", "FE", "TI", "X", ""};
    static const char* const kAssets[] = {"salmon", "trout", "perch", "cod", "tuna", "lucky-token", "cannon-mk2"};
    static const char* const kQuantities[] = {"1", "2", "3", "5", "0", "x", "-1"};
    static const char* const kPrices[] = {"2200", "4000", "9000", "25000", "2199", "99999999999999999999"};
    switch (m_rng() % 8) {
      case 0:
        call("M48", any(kPlaces), any(kAssets), any(kQuantities), any(kPrices));
        break;
      case 1:
        call("M50", any(kPlaces), any(kAssets), any(kQuantities), any(kPrices));
        break;
      case 2:
        call(m_rng() % 2 ? "M49" : "M51", someOrderId(state));
        break;
      case 3:
        call(m_rng() % 2 ? "M52" : "M53", someOrderId(state));
        break;
      case 4:
      case 5:
        call("M54");
        break;
      case 6:
        control({{"cmd", "clock"}, {"advance", static_cast<std::int64_t>(m_rng() % 400)}});
        break;
      default:
        loop();
        break;
    }
  }

  // Stops everything that queues new deliveries, then moves the clock past
  // the last one still on its way; the state read then has none left.
  json settleEverything() {
    control({{"cmd", "market"}, {"traders", false}, {"offers", false}});
    const std::int64_t now = control({{"cmd", "clock"}}).at("now");
    std::int64_t last = now;
    const json pending = state();
    for (const json& s : pending.at("market").at("settlements"))
      last = std::max(last, s.at("dueAt").get<std::int64_t>());
    control({{"cmd", "clock"}, {"advance", last - now + 1}});
    return state();
  }

  std::mt19937_64 m_rng{99};
};

TEST_F(MarketConservation, ALongRandomMixMovesButNeverMakesOrLosesAnything) {
  const market_totals::Totals before = market_totals::of(state());
  std::int64_t fees = before.fees;
  json now = state();
  for (int i = 0; i < 1500; ++i) {
    randomCall(now);
    now = state();
    ASSERT_GE(now.at("balanceSat").get<std::int64_t>(), 0) << "call " << i;
    ASSERT_GE(now.at("market").at("fees").get<std::int64_t>(), fees) << "call " << i;
    fees = now.at("market").at("fees");
  }
  const json last = settleEverything();
  const market_totals::Totals after = market_totals::of(last);
  EXPECT_EQ(after.coins, before.coins);
  EXPECT_EQ(after.stocks, before.stocks);
  EXPECT_EQ(after.units, before.units);
  EXPECT_GT(after.fees, before.fees) << "some trades were made";
  EXPECT_TRUE(last.at("market").at("settlements").empty()) << "everything due was delivered";
  std::set<std::int64_t> ids;
  std::set<std::string> hashes;
  for (const auto& tx : last.at("transactions")) {
    EXPECT_TRUE(ids.insert(tx.at("id").get<std::int64_t>()).second);
    EXPECT_TRUE(hashes.insert(tx.at("hash").get<std::string>()).second);
  }
  EXPECT_GT(ids.size(), 20u);
}

}  // namespace
