#pragma once

#include <QColor>
#include <QString>

#include <nlohmann/json.hpp>

#include "engine_fixtures.h"
#include "mapforge/tiled/tiled_world_map.h"

// A small Tiled map built in a test: a tileset "tiles.json" over a grid image of
// 4 × 2 cells of 16 × 16 (colours tileColours), and a map of 16-px Tiled tiles
// drawn at the forced size 32 × 32 (scale 2).
namespace fixtures {

inline const std::vector<QColor> tileColours{Qt::red,  Qt::green,   Qt::blue,  Qt::yellow,
                                             Qt::cyan, Qt::magenta, Qt::white, Qt::gray};

struct TiledFixture {
  explicit TiledFixture(QString directory = QStringLiteral("maps/"));

  nlohmann::json map;
  nlohmann::json tileset;
  QString directory;  // with its trailing "/", or empty
  QString imageName;  // unique per fixture, so the process-wide cache starts fresh
  FetchTable files;

  nlohmann::json& addTileLayer(std::vector<std::int64_t> data, int width, bool visible = true);
  nlohmann::json& addObjectGroup(nlohmann::json objects, bool visible = true);
  // Writes the map and tileset into the fetch table and loads the map.
  std::unique_ptr<mapforge::TiledWorldMap> load(mapforge::TiledWorldData* data = nullptr);
  void publish();
};

}  // namespace fixtures
