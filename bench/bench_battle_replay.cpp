// The sea map while two battles are replayed on it (a fishing boat and a
// pirate boat on fy and on ac, each in its four walls, a round every 45
// frames so that shots, impacts and damage numbers are always under way):
// one frame, update and render into an image, at 1920 x 1080 and 1100 x 650,
// and the same map without battles. A 60 Hz frame has 16.7 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <nlohmann/json.hpp>

#include <memory>

#include "api/resource_fetch_install.h"
#include "bench_app.h"
#include "bench_battles.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/tiled/map_cache.h"
#include "models/game/battle_log.h"
#include "models/game/world_loop.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/global_state.h"
#include "models/providers/world_loop_provider.h"
#include "spritecore/manual_ticker.h"
#include "widgets/game/sea_map/battle/battle_replay.h"
#include "widgets/game/sea_map/sea_map.h"

namespace {

using nlohmann::json;

json underWay(const char* code, const char* from, const char* to, int percent) {
  return {{"base", {{"code", code}, {"label", std::string("Boat ") + code}}},
          {"isAnchored", false},
          {"route", {{"startPoint", from}, {"destinationPoint", to}, {"distanceDone", percent}}}};
}

// Two boats under way, two at AL, the four towns.
Shared<WorldLoop> battleWorld() {
  json cities = json::array();
  for (const char* code : {"AL", "CU", "FE", "TI"})
    cities.push_back({{"base", {{"code", code}, {"label", code}}}, {"isHomeCity", std::string(code) == "AL"}});
  json vehicles = json::array({underWay("V1", "FE", "Y", 50), underWay("V2", "AL", "CU", 50)});
  for (const char* code : {"V3", "V4"})
    vehicles.push_back({{"base", {{"code", code}, {"label", code}}}, {"isAnchored", true}, {"anchoredAt", "AL"}});
  return worldLoopFromJson(QString::fromStdString(
      json{{"proffesion", {{"code", "FISHERMAN"}}}, {"cities", cities}, {"vechicles", vehicles}}.dump()));
}

struct Scene : SeaMapScene {
  Scene(int width, int height, int battles = 2) : SeaMapScene(width, height) {
    const Shared<WorldLoop> world = battleWorld();
    globalStateContainer().read(worldLoopProvider).replace(world);
    map->drawWorld(*world);
    if (battles > 0) queueBattle("fight-000001", "V1", roundsPerBattle);
    if (battles > 1) queueBattle("fight-000002", "V2", roundsPerBattle);
    map->battles().startRunnable();
    for (int i = 0; i < 4 * framesPerRound; ++i) frame();  // shots and numbers under way
  }
};

void BM_SeaMapFrameWithTwoBattles(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
  for (auto _ : state) scene.frame();
  state.counters["battleBoats"] =
      static_cast<double>(scene.map->controller().players().size() + scene.map->controller().livingEnemies().size());
}
// The last argument is the number of battles: the same map without them for comparison.
BENCHMARK(BM_SeaMapFrameWithTwoBattles)
    ->Args({1920, 1080, 2})
    ->Args({1920, 1080, 0})
    ->Args({1100, 650, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runSeaMapBenchmarks<Scene>(argc, argv); }
