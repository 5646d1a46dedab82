// The world's hot reads in the core, in a busy world: gGetWorld with four
// cities, every facility and 60 boats under way, and the loop answer while 10
// fights are running (met, resolved and announced, not yet finished). Each
// read first brings the world up to the clock (journeys, work, mines), as
// every call does.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bench_core.h"
#include "core/rules/world_rules.h"
#include "core/services/loop_service.h"
#include "core/views/world_views.h"

namespace {

using bench_core::command;
using bench_core::expectOk;
using nlohmann::json;

// A fresh account with a factory, a mine and a research centre in each of the
// four cities, 60 boats under way from Alderon to Cudworth, and 10 of them
// held by fights.
void busyWorld() {
  static bool made = false;
  if (made) return;
  made = true;
  bench_core::startPlayer("/tmp/brinecrest-bench-world-XXXXXX");
  command({{"cmd", "scenario"}, {"name", "motor-boat"}});
  expectOk(bcr::rules::world::setHomeCity("AL"));
  command({{"cmd", "set"},
           {"pointer", "/ores"},
           {"value", {{"fe", 100000}, {"al", 100000}, {"cu", 100000}, {"ti", 100000}}}});
  for (const char* city : {"AL", "CU", "FE", "TI"}) {
    for (const char* type : {"mine", "factory", "research-centre"})
      expectOk(bcr::rules::world::addFacility(city, type));
    expectOk(bcr::rules::world::setFacilityWorkItem(city, "prod-engine-mk1"));
  }
  // 59 more boats like the first, each with a hold of its own.
  json state = command({{"cmd", "dump"}}).at("state");
  json boats = state.at("vehicles");
  json stores = state.at("inventories");
  for (int i = 2; i <= 60; ++i) {
    json boat = boats[0];
    boat["code"] = "V" + std::to_string(i);
    boat["label"] = "Boat " + std::to_string(i);
    boats.push_back(boat);
    stores.push_back(
        {{"code", boat["code"]}, {"capacity", 20}, {"items", {{{"id", 1000 + i}, {"code", "cod"}, {"quantity", 2}}}}});
  }
  command({{"cmd", "scenario"},
           {"json", {{"vehicles", boats}, {"inventories", stores}, {"nextItemId", 2000}, {"nextVehicleNumber", 61}}}});
  for (int i = 1; i <= 60; ++i) {
    command({{"cmd", "encounters"}, {"chance", i <= 10 ? 1 : 0}, {"percent", 35}});
    expectOk(bcr::rules::world::beginJourney("V" + std::to_string(i), "CU"));
  }
  command({{"cmd", "clock"}, {"advance", 300}});  // the ten meet their opponents at 35 %
  bcr::views::world();
}

void BM_WorldWithSixtyBoatsUnderWay(benchmark::State& state) {
  busyWorld();
  for (auto _ : state) {
    std::string world = bcr::views::world();
    benchmark::DoNotOptimize(world);
  }
}
BENCHMARK(BM_WorldWithSixtyBoatsUnderWay)->Unit(benchmark::kMicrosecond);

void BM_LoopAnswerDuringTenFights(benchmark::State& state) {
  busyWorld();
  for (auto _ : state) {
    std::string answer = bcr::loop::answer();
    benchmark::DoNotOptimize(answer);
  }
}
BENCHMARK(BM_LoopAnswerDuringTenFights)->Unit(benchmark::kMicrosecond);

void BM_DirtyFlagRead(benchmark::State& state) {
  busyWorld();
  for (auto _ : state) benchmark::DoNotOptimize(bcr::rules::world::takeWorldDirty());
}
BENCHMARK(BM_DirtyFlagRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
