/*
 * Builds a Tiled map and its tileset as JSON in memory, together with a fetch table that holds a 4
 * × 2 colour-grid sheet. Tests edit map, tileset and files after construction. publish() then
 * writes the JSON into the table under "images/" plus the directory, and load() publishes, builds
 * a TiledWorldMap at the forced 32 × 32 size and hands back the world. Changes made after
 * publish() reach the world only through another publish().
 */
#include "tiled_fixture.h"

namespace fixtures {

TiledFixture::TiledFixture(QString dir) : directory(std::move(dir)) {
  imageName = uniqueName(QStringLiteral("sheet")).mid(5);  // drop "test/"
  // Version 1.3.5 is the only one the loader accepts. A single tileset is read from tiles.json
  // starting at gid 1.
  map = {{"tiledversion", "1.3.5"},
         {"tilewidth", 16},
         {"tileheight", 16},
         {"layers", nlohmann::json::array()},
         {"tilesets", {{{"firstgid", 1}, {"source", "tiles.json"}}}}};
  // 64 / 16 gives four columns, matching the 4 × 2 grid written below.
  tileset = {{"name", "tiles"},  {"image", imageName.toStdString()}, {"imagewidth", 64}, {"tilewidth", 16},
             {"tileheight", 16}, {"tiles", nlohmann::json::array()}};
  files.files[QStringLiteral("images/") + directory + imageName] = gridPng(4, 2, 16, 16, tileColours);
}

nlohmann::json& TiledFixture::addTileLayer(std::vector<std::int64_t> data, int width, bool visible) {
  // The name is taken from the count before the push, so layers are numbered "layer0", "layer1"
  // and so on. The error tests expect these names.
  map["layers"].push_back({{"type", "tilelayer"},
                           {"name", "layer" + std::to_string(map["layers"].size())},
                           {"visible", visible},
                           {"data", data},
                           {"width", width}});
  // The returned reference points into the layer array, so use it before pushing another layer.
  return map["layers"].back();
}

nlohmann::json& TiledFixture::addObjectGroup(nlohmann::json objects, bool visible) {
  map["layers"].push_back({{"type", "objectgroup"}, {"name", "anchors"}, {"visible", visible}, {"objects", objects}});
  return map["layers"].back();
}

void TiledFixture::publish() {
  files.files[QStringLiteral("images/") + directory + QStringLiteral("map.json")] =
      QByteArray::fromStdString(map.dump());
  files.files[QStringLiteral("images/") + directory + QStringLiteral("tiles.json")] =
      QByteArray::fromStdString(tileset.dump());
}

std::unique_ptr<mapforge::TiledWorldMap> TiledFixture::load(mapforge::TiledWorldData* data) {
  publish();
  // The world is given the path without the "images/" prefix that the table's keys carry. 32 × 32
  // over 16-px tiles gives scale 2.
  auto world = std::make_unique<mapforge::TiledWorldMap>(directory + QStringLiteral("map.json"), files.jsonFetch(),
                                                         files.imageFetch(), QSizeF(32, 32));
  auto built = world->build();
  // The world is returned even when no data is wanted, so tests can still query anchors or
  // mapDirectory.
  if (data) *data = std::move(built);
  return world;
}

}  // namespace fixtures
