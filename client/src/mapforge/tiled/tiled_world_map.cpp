/*
 * Builds the map component and its decorations from a Tiled JSON file. `build` clears the tile,
 * decoration and object-group lists, reads the map, fetches its tilesets and checks the version
 * and tile size. It then walks the layers in order: visible tile layers become `Tile` cells, or
 * decorations for tiles typed "above", and object groups are kept for anchor queries. Each cell's
 * gid is resolved by `lookup`, and sprites and animations are cached by sheet cell and flip so
 * repeated tiles share them. Lengths from the file are scaled by the forced tile size over the
 * Tiled tile size.
 */
#include "mapforge/tiled/tiled_world_map.h"

#include <cmath>

#include "mapforge/decoration/game_decoration.h"
#include "mapforge/map/controlled_update_animation.h"
#include "mapforge/map/tile.h"
#include "mapforge/tiled/gid.h"
#include "spritecore/engine_error.h"
#include "spritecore/engine_log.h"
#include "spritecore/images.h"
#include "spritecore/sprite.h"

namespace mapforge {
namespace {

const QString supportedVersion = QStringLiteral("1.3.5");
const QString imagesRoot = QStringLiteral("images/");

// The cache-key part of a flip: "h", "v" and "d" for the flags that are set, in that order.
QString flipCode(spritecore::ImageFlip flip) {
  QString code;
  if (flip.horizontal) code += QLatin1Char('h');
  if (flip.vertical) code += QLatin1Char('v');
  if (flip.diagonal) code += QLatin1Char('d');
  return code;
}

}  // namespace

using spritecore::EngineError;

TiledWorldMap::TiledWorldMap(QString path, spritecore::JsonFetch jsonFetch, spritecore::ImageFetch imageFetch,
                             QSizeF forcedTileSize)
    : m_path(std::move(path)),
      m_jsonFetch(std::move(jsonFetch)),
      m_imageFetch(std::move(imageFetch)),
      m_forcedTileSize(forcedTileSize) {
  // The directory keeps its trailing slash so names can be appended directly. For example,
  // "maps/town.json" gives "maps/", and a path without a slash gives an empty directory.
  const qsizetype slash = m_path.lastIndexOf(QLatin1Char('/'));
  m_mapDirectory = slash < 0 ? QString() : m_path.left(slash + 1);
}

TiledWorldMap::~TiledWorldMap() = default;

TiledWorldData TiledWorldMap::build() {
  // Only the output lists are reset; the sprite and animation caches keep their entries across
  // builds.
  m_tiles.clear();
  m_components.clear();
  m_objectGroups.clear();
  try {
    m_map = readMap();
    // An unread map has no version, so it fails here and is logged with "null".
    if (m_map->tiledversion != supportedVersion) {
      throw EngineError(QStringLiteral("Tiled version(%1) not supported. please use version %2}")
                            .arg(m_map->tiledversion.value_or(QStringLiteral("null")), supportedVersion));
    }
    m_tiledTileWidth = m_map->tilewidth;
    m_tiledTileHeight = m_map->tileheight;
    m_tileWidth = m_forcedTileSize.width();
    m_tileHeight = m_forcedTileSize.height();
    // The negated tests also reject NaN, so `scaleX` and `scaleY` below never divide by zero or a
    // non-number.
    if (!(m_tiledTileWidth > 0) || !(m_tiledTileHeight > 0)) {
      throw EngineError(QStringLiteral("The map's tile size must be positive"));
    }
    loadLayers();
  } catch (const std::exception& error) {
    spritecore::engineLog(QStringLiteral("(TiledWorldMap) Error: Exception: ") + QString::fromUtf8(error.what()));
  }
  // Tiles added before an error are still returned in the map.
  return TiledWorldData{std::make_shared<MapWorld>(m_tiles), m_components};
}

tiled::Map TiledWorldMap::readMap() {
  try {
    // Without a JSON fetch function the map counts as unreadable.
    const auto text = m_jsonFetch ? m_jsonFetch(imagesRoot + m_path) : std::nullopt;
    if (!text) throw EngineError(QStringLiteral("Unable to read the map ") + m_path);
    tiled::Map map = tiled::readMap(*text);
    attachTilesets(map);
    // The copy is written only after every tileset source passed the ".json" check. A bad source
    // empties the whole map through the catch below.
    m_mapCache.saveMap(m_path, QString::fromStdString(map.raw.dump()));
    return map;
  } catch (const std::exception&) {
    // An unreadable map is an empty one: the version check then reports it.
    return tiled::Map{};
  }
}

void TiledWorldMap::attachTilesets(tiled::Map& map) {
  for (auto& ref : map.tilesets) {
    // The test is for ".json" anywhere in the source name, not only at its end.
    if (!ref.source.contains(QStringLiteral(".json"))) {
      throw EngineError(QStringLiteral("Invalid TileSet source: only supports json files"));
    }
    const auto text = m_jsonFetch(imagesRoot + m_mapDirectory + ref.source);
    // A fetch that gives nothing leaves the tileset unset, and `lookup` then passes over it.
    if (text) ref.tileset = tiled::readTileset(*text);
  }
}

void TiledWorldMap::loadLayers() {
  for (const auto& raw : m_map->layers) {
    tiled::Layer layer = tiled::readLayer(raw);
    if (layer.type == QStringLiteral("tilelayer")) {
      // Hidden tile layers add nothing; layer types other than these two are skipped.
      if (layer.visible) addTileLayer(layer);
    } else if (layer.type == QStringLiteral("objectgroup")) {
      m_objectGroups.push_back(std::move(layer));
    }
  }
}

void TiledWorldMap::addTileLayer(const tiled::Layer& layer) {
  // A positive width is needed for the column and row split below.
  if (layer.width <= 0) throw EngineError(QStringLiteral("Corrupt layer data for layer '%1'").arg(layer.name));
  const double offsetX = layer.offsetx * scaleX();
  const double offsetY = layer.offsety * scaleY();
  for (std::size_t i = 0; i < layer.data.size(); ++i) {
    const tiled::CellGid cellGid = tiled::splitGid(layer.data[i]);
    // Gid 0 marks an empty cell.
    if (cellGid.gid == 0) continue;
    const auto item = lookup(cellGid);
    if (!item) continue;
    const auto index = static_cast<std::int64_t>(i);
    // Example: width 20 and cell 45 give column 5, row 2.
    addCell(*item, index % layer.width, index / layer.width, offsetX, offsetY);
  }
}

void TiledWorldMap::addCell(const ItemTileSet& item, std::int64_t col, std::int64_t row, double offsetX,
                            double offsetY) {
  // "above" is matched case-insensitively. These become decorations placed in scaled pixels:
  // column 3 with tile width 32 and offset 8 gives x = 104.
  if (item.type.toLower() == QStringLiteral("above")) {
    const spritecore::Position position(static_cast<double>(col) * m_tileWidth + offsetX,
                                        static_cast<double>(row) * m_tileHeight + offsetY);
    m_components.push_back(
        item.animation
            ? GameDecoration::animationMultiCollision(item.animation->animation(), item.collisions, m_tileHeight,
                                                      position, m_tileWidth)
            : GameDecoration::spriteMultiCollision(item.sprite, item.collisions, m_tileHeight, position, m_tileWidth));
    return;
  }
  // A regular cell gets its grid column and row, with the scaled sizes and offsets kept separate.
  Tile::Cell cell{spritecore::Position(static_cast<double>(col), static_cast<double>(row)),
                  m_tileWidth,
                  m_tileHeight,
                  offsetX,
                  offsetY,
                  item.type,
                  item.collisions};
  m_tiles.push_back(item.animation ? Tile::fromAnimationMultiCollision(item.animation, std::move(cell))
                                   : Tile::fromSpriteMultiCollision(item.sprite, std::move(cell)));
}

std::optional<TiledWorldMap::ItemTileSet> TiledWorldMap::lookup(const tiled::CellGid& cellGid) {
  const std::int64_t gid = cellGid.gid;
  const tiled::TilesetRef* ref = nullptr;
  // The last attached tileset whose firstgid is at most the gid wins. Example: firstgids 1 and 65
  // with gid 70 pick the second tileset, at index 5.
  for (const auto& candidate : m_map->tilesets) {
    if (candidate.tileset && candidate.firstgid <= gid) ref = &candidate;
  }
  if (!ref) return std::nullopt;
  const tiled::Tileset& tileset = *ref->tileset;
  // Columns come from the truncated ratio, so 256 / 32 gives 8. Values under 1, NaN, or over 1e9
  // are rejected before the integer cast. The throw ends layer loading through the catch in
  // `build`.
  const double ratio = tileset.tilewidth > 0 ? std::trunc(tileset.imagewidth / tileset.tilewidth) : 0;
  if (!(ratio >= 1) || ratio > 1e9) throw EngineError(QStringLiteral("Tileset '%1' has no columns").arg(tileset.name));
  const auto columns = static_cast<std::int64_t>(ratio);
  const std::int64_t index = gid - ref->firstgid;
  const QString imagePath = m_mapDirectory + tileset.image;
  const TileSheet sheet{imagePath, columns, tileset.tilewidth, tileset.tileheight};
  ItemTileSet item;
  item.sprite = cachedSprite(sheet, index, cellGid.flip);
  item.animation = cachedAnimation(tileset, index, sheet, cellGid.flip);
  CollisionData data = collisionData(tileset, index);
  item.collisions = std::move(data.collisions);
  item.type = std::move(data.type);
  return item;
}

std::shared_ptr<spritecore::Sprite> TiledWorldMap::cachedSprite(const TileSheet& sheet, std::int64_t index,
                                                                spritecore::ImageFlip flip) {
  // Example: index 19 in 8 columns gives row 2, column 3. The key becomes "<image>/2/3", plus
  // "/hd" and so on for flips.
  const std::int64_t row = index / sheet.columns;
  const std::int64_t col = index % sheet.columns;
  QString key = sheet.imagePath + QLatin1Char('/') + QString::number(row) + QLatin1Char('/') + QString::number(col);
  if (flip.any()) key += QLatin1Char('/') + flipCode(flip);
  // `operator[]` makes an empty slot. If `obtainImage` throws, the slot stays empty and a later
  // call tries again.
  auto& slot = m_spriteCache[key];
  if (slot) return slot;
  const QImage image = obtainImage(sheet.imagePath);
  const double x = static_cast<double>(col) * sheet.tileWidth;
  const double y = static_cast<double>(row) * sheet.tileHeight;
  if (!flip.any()) {
    slot = spritecore::Sprite::fromImage(image, x, y, sheet.tileWidth, sheet.tileHeight);
  } else {
    // A turned tile gets a turned copy of its picture, drawn like any other tile.
    // What lies outside the image stays transparent, as it draws nothing unturned.
    const QRect source = QRectF(x, y, sheet.tileWidth, sheet.tileHeight).toRect();
    // Only a rectangle that leaves an opaque image is copied through the alpha format; in-range
    // copies keep the image's own format.
    QImage region = image.rect().contains(source) || image.hasAlphaChannel()
                        ? image.copy(source)
                        : image.convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(source);
    slot = spritecore::Sprite::fromImage(spritecore::flipImage(std::move(region), flip));
  }
  return slot;
}

std::shared_ptr<ControlledUpdateAnimation> TiledWorldMap::cachedAnimation(const tiled::Tileset& tileset,
                                                                          std::int64_t index, const TileSheet& sheet,
                                                                          spritecore::ImageFlip flip) {
  // A tileset without a "tiles" list has no animations.
  if (!tileset.tiles) return nullptr;
  const auto entry = std::find_if(tileset.tiles->begin(), tileset.tiles->end(),
                                  [index](const tiled::TileEntry& tile) { return tile.id == index; });
  if (entry == tileset.tiles->end() || entry->animation.empty()) return nullptr;
  // The key uses the tileset name and tile index rather than the image, with the same flip suffix
  // as sprites.
  QString key = tileset.name + QLatin1Char('/') + QString::number(index);
  if (flip.any()) key += QLatin1Char('/') + flipCode(flip);
  if (const auto cached = m_animationCache.find(key); cached != m_animationCache.end()) return cached->second;
  try {
    // A turned copy follows the unturned animation's clock, as every copy of one tileset tile shows the same frame.
    std::shared_ptr<ControlledUpdateAnimation> leader;
    if (flip.any()) {
      // With an empty flip this call cannot recurse again; it builds or reuses the unturned
      // animation that drives this one.
      leader = cachedAnimation(tileset, index, sheet, {});
      if (!leader) return nullptr;
    }
    std::vector<std::shared_ptr<spritecore::Sprite>> sprites;
    // Frame tile ids are indexes in the same sheet and get the same flip.
    for (const auto& frame : entry->animation) sprites.push_back(cachedSprite(sheet, frame.tileid, flip));
    // Only the first frame's duration is used, for every step: 150 ms gives 0.15 s.
    const double stepTime = entry->animation.front().duration / 1000.0;
    auto pictures =
        std::make_shared<spritecore::Animation>(spritecore::Animation::spriteList(std::move(sprites), stepTime));
    auto animation = leader ? std::make_shared<ControlledUpdateAnimation>(std::move(leader), std::move(pictures))
                            : std::make_shared<ControlledUpdateAnimation>(std::move(pictures));
    // Only successful builds are cached; a failure returns null, so a later cell tries again.
    m_animationCache.emplace(key, animation);
    return animation;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// A tile without an entry gets unset collisions and an empty type. A found entry always gets a
// list, which is empty when it has no objects.
TiledWorldMap::CollisionData TiledWorldMap::collisionData(const tiled::Tileset& tileset, std::int64_t index) const {
  if (!tileset.tiles) return {};
  const auto entry = std::find_if(tileset.tiles->begin(), tileset.tiles->end(),
                                  [index](const tiled::TileEntry& tile) { return tile.id == index; });
  if (entry == tileset.tiles->end()) return {};
  std::vector<Collision> boxes;
  if (entry->objects) {
    for (const auto& object : *entry->objects) {
      // Lengths and offsets are scaled. For example, a 16×8 object at (4,2) with scale 2 gives
      // height 16, width 32 and offset (8,4).
      boxes.emplace_back(object.height * scaleY(), object.width * scaleX(),
                         QPointF(object.x * scaleX(), object.y * scaleY()));
    }
  }
  return {std::move(boxes), entry->type};
}

// The shared image registry is checked first. Otherwise the bytes are fetched, turned into Base64
// text, copied to the map cache and registered under the same name.
QImage TiledWorldMap::obtainImage(const QString& name) {
  auto& images = spritecore::Spritecore::images();
  auto loader = images.find(name);
  if (!loader) {
    if (!m_imageFetch) throw EngineError(QStringLiteral("No image fetch for ") + name);
    const QString text = QString::fromLatin1(m_imageFetch(imagesRoot + name).toBase64());
    m_mapCache.saveBase64(name, text);
    loader = images.fromBase64(name, text);
  }
  const QImage* image = loader->retreive();
  if (!image) throw EngineError(QStringLiteral("Unable to load the image ") + name);
  return *image;
}

std::vector<AnchorPoint> TiledWorldMap::getObjectAnchors(const QString& name) const {
  std::vector<AnchorPoint> anchors;
  // Before `build`, or after a failed one, there is no usable Tiled tile size.
  if (!(m_tiledTileWidth > 0) || !(m_tiledTileHeight > 0)) return anchors;
  for (const auto& group : m_objectGroups) {
    if (!group.visible) continue;
    const double offX = group.offsetx * scaleX();
    const double offY = group.offsety * scaleY();
    for (const auto& object : group.objects) {
      if (object.name != name) continue;
      // Example: object x 48 with Tiled tile width 16 and forced width 32 gives 96, plus the group
      // offset.
      anchors.push_back({spritecore::Position(object.x * m_tileWidth / m_tiledTileWidth + offX,
                                              object.y * m_tileHeight / m_tiledTileHeight + offY),
                         object.type});
    }
  }
  return anchors;
}

}  // namespace mapforge
