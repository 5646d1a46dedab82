#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "mapforge/objects/collision.h"
#include "mapforge/tiled/anchor_point.h"
#include "mapforge/tiled/gid.h"
#include "mapforge/tiled/map_cache.h"
#include "mapforge/tiled/tiled_reader.h"
#include "mapforge/tiled/tiled_world_data.h"
#include "spritecore/image_fetch.h"

namespace spritecore {
class Sprite;
}

namespace mapforge {

class ControlledUpdateAnimation;
class Tile;

// Turns one Tiled JSON map (version 1.3.5, external JSON tilesets) into the map
// component and its "above" decorations, reading every file through the two
// fetch functions as "images/" + path. Tiled measures are scaled by
// forced tile size / Tiled tile size. Afterwards it answers named-anchor queries.
class TiledWorldMap {
 public:
  TiledWorldMap(QString path, spritecore::JsonFetch jsonFetch, spritecore::ImageFetch imageFetch,
                QSizeF forcedTileSize);
  ~TiledWorldMap();

  // Never throws: an error is printed as "(TiledWorldMap) Error: …" and what was
  // made until then is returned (an empty map when the file could not be read).
  TiledWorldData build();
  // The anchors named `name` (case-sensitive) of the visible object groups,
  // in layer and object order; empty before `build`.
  std::vector<AnchorPoint> getObjectAnchors(const QString& name) const;

  const QString& path() const { return m_path; }
  const QString& mapDirectory() const { return m_mapDirectory; }

 private:
  struct ItemTileSet {
    std::shared_ptr<ControlledUpdateAnimation> animation;
    std::shared_ptr<spritecore::Sprite> sprite;
    std::optional<std::vector<Collision>> collisions;
    QString type;
  };
  // Where a tileset's tiles sit in its image.
  struct TileSheet {
    QString imagePath;
    std::int64_t columns = 1;
    double tileWidth = 0;
    double tileHeight = 0;
  };
  struct CollisionData {
    std::optional<std::vector<Collision>> collisions;
    QString type;
  };

  tiled::Map readMap();
  void attachTilesets(tiled::Map& map);
  void loadLayers();
  void addTileLayer(const tiled::Layer& layer);
  void addCell(const ItemTileSet& item, std::int64_t col, std::int64_t row, double offsetX, double offsetY);
  std::optional<ItemTileSet> lookup(const tiled::CellGid& cellGid);
  std::shared_ptr<spritecore::Sprite> cachedSprite(const TileSheet& sheet, std::int64_t index,
                                                   spritecore::ImageFlip flip);
  std::shared_ptr<ControlledUpdateAnimation> cachedAnimation(const tiled::Tileset& tileset, std::int64_t index,
                                                             const TileSheet& sheet, spritecore::ImageFlip flip);
  CollisionData collisionData(const tiled::Tileset& tileset, std::int64_t index) const;
  QImage obtainImage(const QString& name);
  double scaleX() const { return m_tileWidth / m_tiledTileWidth; }
  double scaleY() const { return m_tileHeight / m_tiledTileHeight; }

  QString m_path;
  spritecore::JsonFetch m_jsonFetch;
  spritecore::ImageFetch m_imageFetch;
  QSizeF m_forcedTileSize;
  QString m_mapDirectory;
  std::vector<std::shared_ptr<Tile>> m_tiles;
  std::vector<std::shared_ptr<GameComponent>> m_components;
  std::optional<tiled::Map> m_map;
  double m_tiledTileWidth = 0;
  double m_tiledTileHeight = 0;
  double m_tileWidth = 0;
  double m_tileHeight = 0;
  std::unordered_map<QString, std::shared_ptr<spritecore::Sprite>> m_spriteCache;
  std::unordered_map<QString, std::shared_ptr<ControlledUpdateAnimation>> m_animationCache;
  std::vector<tiled::Layer> m_objectGroups;
  MapCache m_mapCache;
};

}  // namespace mapforge
