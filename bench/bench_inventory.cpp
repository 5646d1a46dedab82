// The inventory's hot reads in the core: the inventory view of a store of
// 1,000 items (the page and the transfer dialog load it after every change),
// the options of one item (asked for every item on every redraw) and the
// meld-content view, in the test control's "inventory-branches" world.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bench_core.h"
#include "core/model/catalogue.h"
#include "core/views/inventory_views.h"

namespace {

using bench_core::command;
using nlohmann::json;

// The inventory-branches world whose home store at Alderon holds 1,000
// items: the catalogue's items over and over, each entry as the view writes
// any item.
void bigStore() {
  static bool made = false;
  if (made) return;
  made = true;
  bench_core::startPlayer("/tmp/brinecrest-bench-inventory-XXXXXX");
  command({{"cmd", "scenario"}, {"name", "inventory-branches"}});
  json stores = command({{"cmd", "dump"}}).at("state").at("inventories");
  const auto& catalogue = bcr::catalogue::items();
  for (json& store : stores) {
    if (store.at("code") != "AL") continue;
    json items = json::array();
    for (int i = 0; i < 1000; ++i) {
      items.push_back({{"id", 5000 + i}, {"code", catalogue[i % catalogue.size()].code}, {"quantity", 1 + i % 7}});
    }
    store["items"] = items;
    store["capacity"] = 100000;
  }
  command({{"cmd", "scenario"}, {"json", {{"inventories", stores}, {"nextItemId", 6000}}}});
  if (bcr::views::inventory("AL").size() < 100000) throw std::runtime_error("the store is not filled");
}

void BM_InventoryViewOfAThousandItems(benchmark::State& state) {
  bigStore();
  for (auto _ : state) {
    std::string view = bcr::views::inventory("AL");
    benchmark::DoNotOptimize(view);
  }
}
BENCHMARK(BM_InventoryViewOfAThousandItems)->Unit(benchmark::kMicrosecond);

void BM_ItemOptionsOfAMeldIngredient(benchmark::State& state) {
  bigStore();
  for (auto _ : state) {
    std::string options = bcr::views::itemOptions("AL", "rope");
    benchmark::DoNotOptimize(options);
  }
}
BENCHMARK(BM_ItemOptionsOfAMeldIngredient)->Unit(benchmark::kMicrosecond);

void BM_MeldContentView(benchmark::State& state) {
  bigStore();
  for (auto _ : state) {
    std::string melds = bcr::views::melds();
    benchmark::DoNotOptimize(melds);
  }
}
BENCHMARK(BM_MeldContentView)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
