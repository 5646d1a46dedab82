// What one saved command costs as the player's history grows: the same calls
// in a game of 100, 1,000 and 10,000 wallet transactions and market orders,
// so the growth shows in one run. A coin transfer to the player's own
// address, a market listing confirmed and a listing's cancel confirmed, the
// shop's cart round trip, and the wallet view.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "bench_core.h"
#include "core/base/errors.h"
#include "core/rules/market_rules.h"
#include "core/rules/wallet_rules.h"
#include "core/views/wallet_views.h"

namespace {

using bench_core::command;
using nlohmann::json;

// The orders of the market-branches world, then foreign listings at Tijuana
// up to `count` orders.
json marketOrders(const json& kept, int count, std::int64_t firstId) {
  json list = kept;
  for (int i = static_cast<int>(kept.size()); i < count; ++i) {
    list.push_back({{"id", firstId + i},
                    {"type", "TOKEN-SELL"},
                    {"location", "TI"},
                    {"assetCode", i % 2 ? "salmon" : "cod"},
                    {"quantity", 1 + i % 5},
                    {"price", 2200 + 10 * i},
                    {"txHash", std::string(64, 'b')},
                    {"date", 1'767'225'600 + i}});
  }
  return list;
}

// The market-branches world with `count` wallet transactions and `count`
// open orders (traders stopped), made once per size.
void gameOfSize(int count) {
  static bool started = false;
  static int made = 0;
  if (!started) bench_core::startPlayer("/tmp/brinecrest-bench-store-XXXXXX");
  started = true;
  if (made == count) return;
  made = count;
  command({{"cmd", "scenario"}, {"name", "market-branches"}});
  command({{"cmd", "market"}, {"traders", false}, {"offers", false}});
  const json state = command({{"cmd", "dump"}}).at("state");
  const std::int64_t nextOrderId = state.at("nextOrderId");
  command({{"cmd", "scenario"},
           {"json",
            {{"transactions", bench_core::walletTransactions(count)},
             {"nextTransactionId", count + 1},
             {"balanceSat", 5'000'000'000},
             {"orders", marketOrders(state.at("orders"), count, nextOrderId)},
             {"nextOrderId", nextOrderId + count}}}});
}

// Runs a call of the rules; a refusal stops the benchmark with its words.
template <typename Call>
std::string accepted(Call&& call) {
  try {
    return call();
  } catch (const bcr::Refusal& refusal) {
    throw std::runtime_error(refusal.what());
  }
}

std::int64_t okContent(const std::string& answer) {
  const json envelope = json::parse(answer);
  if (envelope.value("errorId", 1) != 0) throw std::runtime_error(answer);
  return envelope.contains("content") && envelope.at("content").is_number() ? envelope.at("content").get<std::int64_t>()
                                                                            : 0;
}

void BM_CoinTransferToOwnAddress(benchmark::State& state) {
  gameOfSize(static_cast<int>(state.range(0)));
  const std::string own = bcr::views::receiveAddress();
  for (auto _ : state) {
    std::string answer = bcr::rules::wallet::coinTransfer(own, "1000");
    benchmark::DoNotOptimize(answer);
  }
}
BENCHMARK(BM_CoinTransferToOwnAddress)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(50);

// The player's newest listing of salmon at Alderon.
std::int64_t newestOrder() {
  std::int64_t newest = 0;
  const json dump = command({{"cmd", "dump"}});
  for (const json& o : dump.at("state").at("orders")) {
    if (o.value("mine", false) && o.at("type") == "TOKEN-SELL" && o.at("assetCode") == "salmon" &&
        o.at("location") == "AL") {
      newest = std::max(newest, o.at("id").get<std::int64_t>());
    }
  }
  return newest;
}

void listOneSalmon() {
  okContent(accepted([] { return bcr::rules::market::submitTokenSell("AL", "salmon", "1", "4400"); }));
  okContent(accepted([] { return bcr::rules::market::confirm(); }));
}

void cancelListing(std::int64_t id) {
  okContent(accepted([&] { return bcr::rules::market::submitTokenSellCancel(std::to_string(id)); }));
  okContent(accepted([] { return bcr::rules::market::confirm(); }));
}

// A cancelled listing's units come back a few seconds later.
void deliverReturns() { command({{"cmd", "clock"}, {"advance", 20}}); }

void BM_MarketListingConfirmed(benchmark::State& state) {
  gameOfSize(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    listOneSalmon();
    state.PauseTiming();
    cancelListing(newestOrder());
    deliverReturns();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MarketListingConfirmed)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_MarketCancelConfirmed(benchmark::State& state) {
  gameOfSize(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    deliverReturns();
    listOneSalmon();
    const std::int64_t id = newestOrder();
    state.ResumeTiming();
    cancelListing(id);
  }
}
BENCHMARK(BM_MarketCancelConfirmed)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_ShopCartAddAndRemove(benchmark::State& state) {
  gameOfSize(static_cast<int>(state.range(0)));
  try {
    bcr::rules::market::removeOrderItem("bait");  // the world's open order holds one
  } catch (const bcr::Refusal&) {
  }
  for (auto _ : state) {
    std::string added = bcr::rules::market::addOrderItem("bait", "1");
    std::string removed = bcr::rules::market::removeOrderItem("bait");
    benchmark::DoNotOptimize(added);
    benchmark::DoNotOptimize(removed);
  }
}
BENCHMARK(BM_ShopCartAddAndRemove)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_WalletView(benchmark::State& state) {
  gameOfSize(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string view = bcr::views::wallet();
    benchmark::DoNotOptimize(view);
  }
}
BENCHMARK(BM_WalletView)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
