/*
 * Reads Tiled JSON text into the header's plain records using nlohmann::json. The helpers treat a
 * missing or null key as empty text, 0 or an empty list. A present key of the wrong kind makes
 * nlohmann throw, or `EngineError` for lists. `readMap` keeps each layer as raw JSON so
 * `readLayer` can decode it later. `readTileset` decodes tile entries with their animations and
 * collision rectangles.
 */
#include "mapforge/tiled/tiled_reader.h"

#include <algorithm>

#include "spritecore/engine_error.h"

namespace mapforge::tiled {
namespace {

using nlohmann::json;

QString text(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return {};
  // A value that is not a string makes `get` throw.
  return QString::fromStdString(it->get<std::string>());
}

double number(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return 0;
  return it->get<double>();
}

const json& list(const json& object, const char* key) {
  // One shared empty array, so a missing list can still be returned by reference.
  static const json empty = json::array();
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return empty;
  if (!it->is_array()) throw spritecore::EngineError(QStringLiteral("\"%1\" is not a list").arg(QLatin1String(key)));
  return *it;
}

// A collision object as its bounding rectangle. Tiled writes polygons and
// polylines with a width and height of 0 and their points in "polygon" or
// "polyline", relative to the object's x and y.
CollisionObject readCollisionObject(const json& object) {
  CollisionObject box{number(object, "x"), number(object, "y"), number(object, "width"), number(object, "height")};
  const json& polygon = list(object, "polygon");
  // A polygon takes priority over a polyline; an object with neither keeps its own rectangle.
  const json& points = polygon.empty() ? list(object, "polyline") : polygon;
  if (points.empty()) return box;
  // The box is seeded from the first point so it starts inside the point set.
  double left = number(points.front(), "x");
  double top = number(points.front(), "y");
  double right = left;
  double bottom = top;
  for (const auto& point : points) {
    const double x = number(point, "x");
    const double y = number(point, "y");
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  // Example: object at (5,7) with points (0,0), (10,-4), (-2,6): left -2, right 10, top -4, bottom
  // 6, giving {3, 3, 12, 10}.
  return {box.x + left, box.y + top, right - left, bottom - top};
}

TileEntry readTile(const json& entry) {
  TileEntry tile;
  // A missing "id" or "tileid" throws, unlike the optional keys.
  tile.id = entry.at("id").get<std::int64_t>();
  tile.type = text(entry, "type");
  for (const auto& frame : list(entry, "animation")) {
    tile.animation.push_back({frame.at("tileid").get<std::int64_t>(), number(frame, "duration")});
  }
  // A missing or non-object "objectgroup" leaves `objects` unset rather than an empty list.
  if (const auto group = entry.find("objectgroup"); group != entry.end() && group->is_object()) {
    std::vector<CollisionObject> objects;
    for (const auto& object : list(*group, "objects")) objects.push_back(readCollisionObject(object));
    tile.objects = std::move(objects);
  }
  return tile;
}

}  // namespace

Map readMap(const QByteArray& bytes) {
  Map map;
  // Invalid JSON makes `parse` throw.
  map.raw = json::parse(bytes.constData(), bytes.constData() + bytes.size());
  if (!map.raw.is_object()) throw spritecore::EngineError(QStringLiteral("The map is not a JSON object"));
  // A missing or null version leaves `tiledversion` unset; a non-string one throws.
  if (const auto version = map.raw.find("tiledversion"); version != map.raw.end() && !version->is_null()) {
    map.tiledversion = QString::fromStdString(version->get<std::string>());
  }
  map.tilewidth = number(map.raw, "tilewidth");
  map.tileheight = number(map.raw, "tileheight");
  for (const auto& layer : list(map.raw, "layers")) map.layers.push_back(layer);
  for (const auto& ref : list(map.raw, "tilesets")) {
    // The tileset is left unset here; the map loader attaches it after fetching "source".
    map.tilesets.push_back({ref.at("firstgid").get<std::int64_t>(), text(ref, "source"), std::nullopt});
  }
  return map;
}

Tileset readTileset(const QByteArray& bytes) {
  const json raw = json::parse(bytes.constData(), bytes.constData() + bytes.size());
  if (!raw.is_object()) throw spritecore::EngineError(QStringLiteral("The tileset is not a JSON object"));
  Tileset tileset;
  tileset.name = text(raw, "name");
  tileset.image = text(raw, "image");
  tileset.imagewidth = number(raw, "imagewidth");
  tileset.tilewidth = number(raw, "tilewidth");
  tileset.tileheight = number(raw, "tileheight");
  // A "tiles" key that is null still counts as present and gives an empty list, not an unset one.
  if (raw.contains("tiles")) {
    std::vector<TileEntry> tiles;
    for (const auto& entry : list(raw, "tiles")) tiles.push_back(readTile(entry));
    tileset.tiles = std::move(tiles);
  }
  return tileset;
}

Layer readLayer(const json& raw) {
  Layer layer;
  // Every failure below, including nlohmann type errors, becomes the one layer error. It names
  // whatever name was read before the failure, which is empty if the name itself failed.
  try {
    layer.name = text(raw, "name");
    layer.type = text(raw, "type");
    // `value` throws when `raw` is not an object or "visible" is not a boolean.
    layer.visible = raw.value("visible", true);
    layer.offsetx = number(raw, "offsetx");
    layer.offsety = number(raw, "offsety");
    if (layer.type == QStringLiteral("tilelayer")) {
      for (const auto& gid : list(raw, "data")) layer.data.push_back(gid.get<std::int64_t>());
      // Only tile layers get `data` and `width`; object groups get `objects`, and other types keep
      // only the common fields.
      layer.width = raw.value("width", std::int64_t{0});
    } else if (layer.type == QStringLiteral("objectgroup")) {
      for (const auto& object : list(raw, "objects")) {
        layer.objects.push_back({text(object, "name"), text(object, "type"), number(object, "x"), number(object, "y")});
      }
    }
  } catch (const std::exception&) {
    throw spritecore::EngineError(QStringLiteral("Corrupt layer data for layer '%1'").arg(layer.name));
  }
  return layer;
}

}  // namespace mapforge::tiled
