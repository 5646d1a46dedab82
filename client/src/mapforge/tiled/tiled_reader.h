#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <vector>

// The records of a Tiled 1.3.5 JSON map with external JSON tilesets: only the
// keys the map loader uses. Missing optional keys take Tiled's defaults; a key
// of the wrong kind is a reader error (an exception).
namespace mapforge::tiled {

struct AnimationFrame {
  std::int64_t tileid = 0;
  double duration = 0;  // milliseconds
};

// A collision object of a tile, taken as its bounding rectangle (a polygon's
// or polyline's from its points; rotation is not applied).
struct CollisionObject {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

struct TileEntry {
  std::int64_t id = 0;
  QString type;
  std::vector<AnimationFrame> animation;
  std::optional<std::vector<CollisionObject>> objects;  // none without "objectgroup"
};

struct Tileset {
  QString name;
  QString image;
  double imagewidth = 0;
  double tilewidth = 0;
  double tileheight = 0;
  std::optional<std::vector<TileEntry>> tiles;
};

struct TilesetRef {
  std::int64_t firstgid = 0;
  QString source;
  std::optional<Tileset> tileset;  // none when its fetch gave nothing
};

struct MapObject {
  QString name;
  QString type;
  double x = 0;
  double y = 0;
};

struct Layer {
  QString name;
  QString type;
  bool visible = true;
  double offsetx = 0;
  double offsety = 0;
  std::vector<std::int64_t> data;  // gids as written, flip bits included
  std::int64_t width = 0;
  std::vector<MapObject> objects;
};

struct Map {
  std::optional<QString> tiledversion;
  double tilewidth = 0;
  double tileheight = 0;
  std::vector<nlohmann::json> layers;  // read one by one while loading
  std::vector<TilesetRef> tilesets;    // tileset files not attached yet
  nlohmann::json raw;
};

Map readMap(const QByteArray& text);
Tileset readTileset(const QByteArray& text);
// Throws `EngineError` "Corrupt layer data for layer '<name>'" on a malformed layer.
Layer readLayer(const nlohmann::json& json);

}  // namespace mapforge::tiled
