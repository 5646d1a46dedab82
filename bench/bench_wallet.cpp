// The wallet's and the shop's hot calls in the core: the wallet view of a
// wallet with 10,000 transactions (the wallet page loads it after every
// payment event), a coin transfer to the player's own address in that
// wallet (one change: copy, save, swap), and the shop's cart round trip.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bench_core.h"
#include "core/rules/market_rules.h"
#include "core/rules/wallet_rules.h"
#include "core/views/wallet_views.h"

namespace {

using bench_core::command;
using nlohmann::json;

// The bench player with 10,000 transactions of every kind, token ones too.
void bigWallet() {
  static bool made = false;
  if (made) return;
  made = true;
  bench_core::startPlayer("/tmp/brinecrest-bench-wallet-XXXXXX");
  command({{"cmd", "scenario"},
           {"json",
            {{"transactions", bench_core::walletTransactions(10'000)},
             {"nextTransactionId", 10'001},
             {"balanceSat", 5'000'000'000}}}});
  if (bcr::views::wallet().size() < 1'000'000) throw std::runtime_error("the wallet is not filled");
}

void BM_WalletViewOfTenThousandTransactions(benchmark::State& state) {
  bigWallet();
  for (auto _ : state) {
    std::string view = bcr::views::wallet();
    benchmark::DoNotOptimize(view);
  }
}
BENCHMARK(BM_WalletViewOfTenThousandTransactions)->Unit(benchmark::kMicrosecond);

void BM_CoinTransferToOwnAddressInABigWallet(benchmark::State& state) {
  bigWallet();
  const std::string own = bcr::views::receiveAddress();
  for (auto _ : state) {
    std::string answer = bcr::rules::wallet::coinTransfer(own, "1000");
    benchmark::DoNotOptimize(answer);
  }
}
BENCHMARK(BM_CoinTransferToOwnAddressInABigWallet)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_ShopCartAddAndRemove(benchmark::State& state) {
  bigWallet();
  for (auto _ : state) {
    std::string added = bcr::rules::market::addOrderItem("bait", "1");
    std::string removed = bcr::rules::market::removeOrderItem("bait");
    benchmark::DoNotOptimize(added);
    benchmark::DoNotOptimize(removed);
  }
}
BENCHMARK(BM_ShopCartAddAndRemove)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
