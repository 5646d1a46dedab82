// The control center's boats page with 60 boats (half at anchor, half under
// way, long names, mixed cargo), against the 16.7 ms of a frame at 60 Hz:
// opening the page (60 cards, each reading its boat's options from the
// library, laid out and painted once), a world update with the same boats
// (cards kept, repainted), and one frame painted, each at 1100 x 650 and at
// 1920 x 1080. The library is the real one, with a logged-in player.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <nlohmann/json.hpp>

#include "bench_app.h"
#include "api/backend.h"
#include "models/providers/global_state.h"
#include "models/game/world_loop.h"
#include "models/providers/world_loop_provider.h"
#include "my_app.h"
#include "widgets/game/control_center/vehicle_control.h"

namespace {

using Json = nlohmann::json;

Shared<WorldLoop> sixtyBoats() {
  const char* places[] = {"AL", "CU", "FE", "TI", "X", "Y"};
  Json boats = Json::array();
  for (int i = 0; i < 60; ++i) {
    Json boat{{"base",
               {{"code", "V" + std::to_string(i)},
                {"label", "The Unsinkable Lady of Fengxiang " + std::to_string(i)},
                {"level", 1 + i % 5}}},
              {"health", 40 + i},
              {"maxHealth", 100},
              {"crewCount", 6},
              {"maxInventoryCapacity", 20},
              {"hasFish", i % 3 == 0},
              {"hasResource", i % 2 == 0}};
    if (i % 2 == 0) {
      boat["isAnchored"] = true;
      boat["anchoredAt"] = places[i % 6];
      boat["anchoringPointName"] = i % 6 == 4 ? "BeachBar" : "Lighthouse";
    } else {
      boat["isAnchored"] = false;
      boat["route"] = {{"startPoint", "FE"},
                       {"startPointName", "Fengxiang"},
                       {"destinationPoint", "Y"},
                       {"destinationPointName", "Lighthouse"},
                       {"distanceDone", i}};
    }
    boats.push_back(boat);
  }
  const Json world{{"proffesion", {{"code", "FISHERMAN"}}}, {"cities", Json::array()}, {"vechicles", boats}};
  return worldLoopFromJson(QString::fromStdString(world.dump()));
}

void settle() {
  for (int step = 0; step < 3; ++step) QCoreApplication::processEvents();
}

QSize sizeOf(const benchmark::State& state) {
  return QSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void BM_BoatsPageOpen(benchmark::State& state) {
  globalStateContainer().read(worldLoopProvider).replace(sixtyBoats());
  QWidget window;
  window.resize(sizeOf(state));
  window.show();
  for (auto _ : state) {
    auto* page = new VehicleControl(&window);
    page->resize(window.size());
    page->show();
    settle();
    (void)window.grab();
    state.PauseTiming();
    delete page;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}

// A window of the benchmark's size showing the boats page over the 60 boats.
struct ShownPage {
  explicit ShownPage(const benchmark::State& state) : page(&window) {
    window.resize(sizeOf(state));
    page.resize(window.size());
    window.show();
    settle();
  }
  QWidget window;
  VehicleControl page;
};

void BM_BoatsPageWorldUpdate(benchmark::State& state) {
  globalStateContainer().read(worldLoopProvider).replace(sixtyBoats());
  ShownPage shown(state);
  for (auto _ : state) {
    globalStateContainer().read(worldLoopProvider).replace(sixtyBoats());
    settle();
    (void)shown.window.grab();
  }
}

void BM_BoatsPageFrame(benchmark::State& state) {
  globalStateContainer().read(worldLoopProvider).replace(sixtyBoats());
  ShownPage shown(state);
  for (auto _ : state) (void)shown.window.grab();
}

}  // namespace

BENCHMARK(BM_BoatsPageOpen)->Args({1100, 650})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoatsPageWorldUpdate)->Args({1100, 650})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoatsPageFrame)->Args({1100, 650})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return runLoggedInBenchmarks(argc, argv); }
