// The market in the core: the market view and the order list of a market
// with 1,000 listings (the market page loads them after every change), and a
// conservation run of 100,000 random market calls and clock steps with the
// traders at work, checked to make and lose nothing.
#include <benchmark/benchmark.h>

#include <random>
#include <stdexcept>
#include <string>

#include "bench_core.h"
#include "core/base/errors.h"
#include "core/model/catalogue.h"
#include "core/rules/market_rules.h"
#include "core/views/market_views.h"
#include "market_totals.h"

namespace {

using bench_core::command;
using nlohmann::json;

// Only the first call starts the player; any later call does nothing.
void startOnce() {
  static bool started = false;
  if (!started) bench_core::startPlayer("/tmp/brinecrest-bench-market-XXXXXX");
  started = true;
}

// The market-branches world whose market at Alderon holds 1,000 listings of
// the catalogue's assets, traders stopped.
void bigMarket() {
  // Marked before the setup runs, so both benchmarks share one setup per process.
  static bool made = false;
  if (made) return;
  made = true;
  startOnce();
  command({{"cmd", "scenario"}, {"name", "market-branches"}});
  const auto& items = bcr::catalogue::items();
  json orders = json::array();
  // Order ids run from 10000 to 10999. Each i divisible by 3 is a buy (334 buys, 666 sells).
  // Assets cycle through the catalogue and quantities through 1–5. Prices are 2200 + 100 i, so i =
  // 999 gives 102100. Every 7th order is mine.
  for (int i = 0; i < 1000; ++i) {
    orders.push_back({{"id", 10000 + i},
                      {"type", i % 3 == 0 ? "TOKEN-BUY" : "TOKEN-SELL"},
                      {"location", "AL"},
                      {"assetCode", items[i % items.size()].code},
                      {"quantity", 1 + i % 5},
                      {"price", 2200 + 100 * i},
                      {"txHash", std::string(64, 'a')},
                      {"date", 1767225600 + i},
                      {"mine", i % 7 == 0}});
  }
  // nextOrderId 11000 comes right after the last listed id.
  command({{"cmd", "scenario"}, {"json", {{"orders", orders}, {"nextOrderId", 11000}}}});
  // Throws rather than timing views of an empty market.
  if (bcr::views::market("AL").find("\"tokenSellCount\"") == std::string::npos) {
    throw std::runtime_error("the market is empty");
  }
}

void BM_MarketViewOfAThousandListings(benchmark::State& state) {
  bigMarket();
  for (auto _ : state) {
    std::string view = bcr::views::market("AL");
    benchmark::DoNotOptimize(view);
  }
}
BENCHMARK(BM_MarketViewOfAThousandListings)->Unit(benchmark::kMicrosecond);

void BM_MarketOrdersOfOneAssetAmongAThousand(benchmark::State& state) {
  bigMarket();
  for (auto _ : state) {
    std::string list = bcr::views::marketItems("AL", "salmon");
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_MarketOrdersOfOneAssetAmongAThousand)->Unit(benchmark::kMicrosecond);

// One random market call through the rules, refused or not.
void randomCall(std::mt19937_64& rng, std::int64_t orderIds) {
  static const char* const kPlaces[] = {"SAT-LAKE", "AL", "CU", "FE", "TI", "X"};
  static const char* const kAssets[] = {"salmon", "trout", "perch", "cod", "tuna", "cannon-mk2"};
  static const char* const kQuantities[] = {"1", "2", "5", "0", "x"};
  static const char* const kPrices[] = {"2200", "4000", "9000", "2199"};
  const auto pick = [&](const auto& list) { return list[rng() % std::size(list)]; };
  const std::string id = std::to_string(1 + static_cast<std::int64_t>(rng() % orderIds));
  namespace market = bcr::rules::market;
  try {
    switch (rng() % 8) {
      case 0:
        market::submitTokenSell(pick(kPlaces), pick(kAssets), pick(kQuantities), pick(kPrices));
        break;
      case 1:
        market::submitTokenBuy(pick(kPlaces), pick(kAssets), pick(kQuantities), pick(kPrices));
        break;
      case 2:
        rng() % 2 ? market::submitTokenSellCancel(id) : market::submitTokenBuyCancel(id);
        break;
      case 3:
        rng() % 2 ? market::submitTokenSellAccept(id) : market::submitTokenBuyAccept(id);
        break;
      case 4:
      case 5:
        market::confirm();
        break;
      default:
        command({{"cmd", "clock"}, {"advance", static_cast<std::int64_t>(rng() % 60)}});
        break;
    }
  } catch (const bcr::Refusal&) {
    // A refusal changes nothing; the run goes on.
  }
}

void BM_ConservationRunOfRandomCalls(benchmark::State& state) {
  startOnce();
  // A fixed seed here and a fixed rng seed below give the same call sequence on every run.
  command({{"cmd", "seed"}, {"value", 11}});
  command({{"cmd", "scenario"}, {"name", "market-branches"}});
  command({{"cmd", "market"}, {"traders", true}, {"offers", true}, {"winPercent", 20}});
  // Taken before the loop, to compare against the totals afterwards.
  const market_totals::Totals before = market_totals::of(command({{"cmd", "dump"}}).at("state"));
  std::mt19937_64 rng(5);
  for (auto _ : state) {
    std::int64_t orderIds = 1;
    for (int i = 0; i < 100000; ++i) {
      // Refreshed every 500 calls, so that cancel and accept ids fall among orders that already
      // exist.
      if (i % 500 == 0) orderIds = command({{"cmd", "dump"}}).at("state").at("nextOrderId");
      randomCall(rng, orderIds);
    }
  }
  command({{"cmd", "clock"}, {"advance", 120}});
  const market_totals::Totals after = market_totals::of(command({{"cmd", "dump"}}).at("state"));
  // Coins, units and stocks must come out equal. Fees are not compared; their change is reported
  // as a counter.
  if (after.coins != before.coins || after.units != before.units || after.stocks != before.stocks) {
    state.SkipWithError("the run made or lost something");
  }
  state.counters["feesSat"] = static_cast<double>(after.fees - before.fees);
}
// One iteration is the whole 100,000-call run.
BENCHMARK(BM_ConservationRunOfRandomCalls)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
