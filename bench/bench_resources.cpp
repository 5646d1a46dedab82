// Looking resources up in the library's built-in table.
#include <benchmark/benchmark.h>

#include "core/base/resource_store.h"

namespace {

// Times a lookup of a path expected to be in the table.
void BM_FindServedPicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(bcr::resources::find("icons/inventory-non-active.png"));
}
BENCHMARK(BM_FindServedPicture);

// Times a lookup that finds no entry.
void BM_FindUnknownPath(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(bcr::resources::find("images/game/tile/no-such-tile.png"));
}
BENCHMARK(BM_FindUnknownPath);

void BM_RefuseEscapingPath(benchmark::State& state) {
  // Times whatever find does with a path that holds ".." segments.
  for (auto _ : state) benchmark::DoNotOptimize(bcr::resources::find("images/../../../etc/passwd"));
}
BENCHMARK(BM_RefuseEscapingPath);

}  // namespace

BENCHMARK_MAIN();
