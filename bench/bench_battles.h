#pragma once

// What the sea-map benchmarks share: queued battles, a sea map drawn into an
// image frame by frame, and their main.

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>

#include "api/resource_fetch_install.h"
#include "bench_app.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/tiled/map_cache.h"
#include "models/game/battle_log.h"
#include "models/providers/fight_log_provider.h"
#include "models/providers/global_state.h"
#include "spritecore/manual_ticker.h"
#include "widgets/game/sea_map/battle/battle_replay.h"
#include "widgets/game/sea_map/sea_map.h"

inline constexpr int framesPerRound = 45;
inline constexpr int roundsPerBattle = 400;  // never over while measured

// A battle of the player's boat `boat` against "E1" queued as the library
// announces it: `rounds` rounds of alternate fire, every third one a miss,
// the pirate sunk at the end, no spoils.

inline void queueBattle(const char* fightKey, const QString& boat, int rounds) {
  using nlohmann::json;
  json fired = json::array();
  for (int i = 0; i < rounds; ++i)
    fired.push_back({{"actor", i % 2 ? "P" : "F"}, {"fired", true}, {"damageDone", i % 3 ? 5 : 0}});
  const json entry{{"youAre", "WINNER"},
                   {"winnerVehicleCode", boat.toStdString()},
                   {"looserVehicleCode", "E1"},
                   {"log",
                    {{"rounds", fired},
                     {"fishermanAtEnd", {{"isSunken", false}}},
                     {"pirateAtEnd", {{"isSunken", true}}},
                     {"spoils", json::array()}}}};
  auto event = std::make_shared<VehicleInBattleEvent>();
  event->fightKey = QString::fromLatin1(fightKey);
  globalStateContainer()
      .read(fightLogDataProvider)
      .addBattle(event, fightLogEntryFromJson(QString::fromStdString(entry.dump())));
}

// A sea map of the size, shown and set up, whose frames (update and render
// into `image`) play a battle round every `framesPerRound` frames.
struct SeaMapScene {
  spritecore::ManualTicker* ticker = nullptr;
  std::unique_ptr<SeaMap> map;
  QImage image;
  int frames = 0;

  SeaMapScene(int width, int height) : image(width, height, QImage::Format_ARGB32_Premultiplied) {
    globalStateContainer().clear();
    map = std::make_unique<SeaMap>(nullptr, spritecore::ManualTicker::factory(&ticker));
    map->resize(width, height);
    map->show();
    while (!ticker) QCoreApplication::processEvents();
    ticker->advance(std::chrono::milliseconds(250));  // the set-up
  }
  ~SeaMapScene() {
    map.reset();
    globalStateContainer().clear();
  }
  SeaMapScene(const SeaMapScene&) = delete;
  SeaMapScene& operator=(const SeaMapScene&) = delete;
  mapforge::RPGGame& game() const { return *map->controller().gameRef; }
  void frame() {
    if (++frames % framesPerRound == 0) map->battles().roundStep();
    game().update(1.0 / 60);
    QPainter painter(&image);
    game().render(painter);
  }
};

// The main of a sea-map benchmark: the library's resources and map cache, and
// with BCR_BENCH_FRAME_PNG set, one 1920 x 1080 frame of `Scene` saved there.
template <class Scene>
int runSeaMapBenchmarks(int argc, char** argv) {
  BenchEnvironment environment;
  QApplication app(argc, argv);
  installResourceFetch();
  mapforge::MapCache::setStorePath(environment.data.filePath(QStringLiteral("map_cache.ini")));
  if (const QString png = qEnvironmentVariable("BCR_BENCH_FRAME_PNG"); !png.isEmpty()) {
    Scene scene(1920, 1080);
    scene.frame();
    scene.image.save(png);
  }
  return runBenchmarks(argc, argv);
}
