// The sea map on the library's own ocean map: one frame (update + render into
// an image) with every anchor occupied — the lighthouse, four towns, all
// twelve facilities (factories working), two boats at each of the six
// anchorages, a boat on every one of the 146 route steps and two battles
// replaying (those near them hidden, as the map does) — a frame while
// the camera glides, and the redraw after a dirty world (every boat and
// facility removed and made again, then one frame). A 60 Hz frame has 16.7 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>

#include "api/resource_fetch_install.h"
#include "bench_app.h"
#include "bench_battles.h"
#include "models/providers/global_state.h"
#include "helper/boat_route_lenght.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/tiled/map_cache.h"
#include "mapforge/util/camera.h"
#include "models/game/world_loop.h"
#include "spritecore/manual_ticker.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/game/sea_map/battle/battle_replay.h"
#include "widgets/game/sea_map/sea_map.h"

namespace {

using nlohmann::json;

json boat(int number, json place) {
  json vehicle{{"base", {{"code", "V" + std::to_string(number)}, {"label", "Boat " + std::to_string(number)}}}};
  vehicle.update(place);
  return vehicle;
}

// Every anchor of the ocean map taken.
Shared<WorldLoop> fullWorld() {
  json cities = json::array();
  for (const char* code : {"AL", "CU", "FE", "TI"}) {
    cities.push_back({{"base", {{"code", code}, {"label", code}}},
                      {"isHomeCity", std::string(code) == "AL"},
                      {"facilities", json::array({{{"type", "mine"}},
                                                  {{"type", "factory"}, {"work", {{"workCompletness", 50}}}},
                                                  {{"type", "research-centre"}}})}});
  }
  json vehicles = json::array();
  int number = 0;
  for (const char* place : {"AL", "CU", "FE", "TI", "X", "Y"}) {
    for (int i = 0; i < 2; ++i) vehicles.push_back(boat(++number, {{"isAnchored", true}, {"anchoredAt", place}}));
  }
  for (const BoatRoute& route : BoatRouteHelper::boatRoutes()) {
    for (int step = 1; step <= route.steps; ++step) {
      const int percent = static_cast<int>(std::floor((step - 0.5) * 100.0 / route.steps));
      vehicles.push_back(boat(++number, {{"isAnchored", false},
                                         {"route",
                                          {{"startPoint", route.startPoint.toStdString()},
                                           {"destinationPoint", route.destinationPoint.toStdString()},
                                           {"distanceDone", percent}}}}));
    }
  }
  return worldLoopFromJson(QString::fromStdString(
      json{{"proffesion", {{"code", "FISHERMAN"}}}, {"cities", cities}, {"vechicles", vehicles}}.dump()));
}

// The first boat sailing from `from` to `to` at `percent` or beyond.
QString boatUnderWay(const WorldLoop& world, const char* from, const char* to, int percent) {
  for (const Vechicle& boat : *world.vechicles) {
    if (boat.route && boat.route->startPoint == QLatin1String(from) &&
        boat.route->destinationPoint == QLatin1String(to) && boat.route->distanceDone.value_or(0) >= percent) {
      return boat.base->code.value_or(QString());
    }
  }
  return {};
}

struct Scene : SeaMapScene {
  Shared<WorldLoop> world = fullWorld();

  Scene(int width, int height) : SeaMapScene(width, height) {
    globalStateContainer().read(worldLoopProvider).replace(world);
    // two battles replaying, on fy and on ac, with shots and numbers under way
    queueBattle("fight-000001", boatUnderWay(*world, "FE", "Y", 50), roundsPerBattle);
    queueBattle("fight-000002", boatUnderWay(*world, "AL", "CU", 50), roundsPerBattle);
    map->battles().startRunnable();
    map->drawWorld(*world);
    for (int i = 0; i < 4 * framesPerRound; ++i) frame();  // every object joined and every picture loaded
  }
};

void BM_SeaMapFrame(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) scene.frame();
  state.counters["decorations"] = static_cast<double>(scene.map->controller().allDecorations().size());
  state.counters["battleBoats"] =
      static_cast<double>(scene.map->controller().players().size() + scene.map->controller().livingEnemies().size());
}
BENCHMARK(BM_SeaMapFrame)->Args({1920, 1080})->Args({1100, 650})->Unit(benchmark::kMillisecond);

// The camera gliding to a tapped object: every frame sees the map from a
// slightly different place.
void BM_SeaMapGlidingFrame(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  auto& camera = scene.game().camera();
  const spritecore::Position start = camera.position;
  int step = 0;
  for (auto _ : state) {
    // never the same place twice, never far from the middle
    camera.position =
        spritecore::Position(start.x() + 300 * std::sin(step * 0.0137), start.y() + 150 * std::sin(step * 0.0071));
    ++step;
    scene.frame();
  }
}
BENCHMARK(BM_SeaMapGlidingFrame)->Args({1920, 1080})->Args({1100, 650})->Unit(benchmark::kMillisecond);

void BM_SeaMapDirtyRedraw(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    scene.map->drawWorld(*scene.world);
    scene.frame();
  }
}
BENCHMARK(BM_SeaMapDirtyRedraw)->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runSeaMapBenchmarks<Scene>(argc, argv); }
