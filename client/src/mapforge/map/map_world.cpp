/*
 * Keeps all map tiles and, from them, the cached lists of tiles the camera sees and of those that
 * carry collision boxes. update rebuilds these lists only when the camera's position or zoom
 * differs from the values last seen, then updates just the visible tiles, which render also draws.
 * resize works out the map's size from the tiles' rectangles and clears the remembered camera so
 * the next update rebuilds. secondsUntilChange looks only at the visible animated tiles.
 */
#include "mapforge/map/map_world.h"

#include <QPainter>

#include <algorithm>

#include "mapforge/base/rpg_game.h"
#include "mapforge/map/tile.h"
#include "mapforge/util/camera.h"

namespace mapforge {

MapWorld::MapWorld(std::vector<std::shared_ptr<Tile>> tiles) : m_tiles(std::move(tiles)) {}

double MapWorld::secondsUntilChange() const {
  // With no visible animated tile, the result stays staysStill.
  double soonest = spritecore::staysStill;
  for (const auto& tile : m_visibleTiles) {
    if (const auto& animation = tile->animation()) soonest = std::min(soonest, animation->secondsToNextFrame());
  }
  return soonest;
}

void MapWorld::update(double dt) {
  if (gameRef) {
    const Camera& camera = gameRef->camera();
    // Compared exactly, so any movement rebuilds. After resize the -1 values force a rebuild
    // unless the camera sits at exactly (-1, -1) with zoom -1.
    if (camera.position.x() != m_lastCameraX || camera.position.y() != m_lastCameraY || camera.zoom != m_lastZoom) {
      m_lastCameraX = camera.position.x();
      m_lastCameraY = camera.position.y();
      m_lastZoom = camera.zoom;
      rebuildVisibleLists();
    }
  }
  for (const auto& tile : m_visibleTiles) tile->update(dt);
}

void MapWorld::rebuildVisibleLists() {
  ++m_rebuildCount;
  m_visibleTiles.clear();
  m_visibleCollisionTiles.clear();
  for (const auto& tile : m_tiles) {
    // The world's game reference is handed to a tile before isVisibleInCamera is asked, and only
    // once, while the tile has none.
    if (!tile->gameRef) tile->gameRef = gameRef;
    if (!tile->isVisibleInCamera()) continue;
    m_visibleTiles.push_back(tile);
    if (tile->containCollision()) m_visibleCollisionTiles.push_back(tile);
  }
}

void MapWorld::render(QPainter& canvas) {
  for (const auto& tile : m_visibleTiles) tile->render(canvas);
}

void MapWorld::resize(const QSizeF& size) {
  if (m_lastSize == size) return;
  m_lastSize = size;
  // Forces the next update to rebuild the visible lists for the new screen size.
  m_lastCameraX = m_lastCameraY = m_lastZoom = -1;
  double width = 0;
  double height = 0;
  for (const auto& tile : m_tiles) {
    // Tiles without a rectangle do not count; with none at all, the size is 0 × 0. A 32 × 32 tile
    // at (96, 64) alone gives 128 × 96.
    if (!tile->rect) continue;
    width = std::max(width, tile->rect->right());
    height = std::max(height, tile->rect->bottom());
  }
  m_mapSize = QSizeF(width, height);
}

// Scans every tile on each call, unlike the cached visibleCollisionTiles.
std::vector<std::shared_ptr<Tile>> MapWorld::collisionTiles() const {
  std::vector<std::shared_ptr<Tile>> out;
  for (const auto& tile : m_tiles) {
    if (tile->containCollision()) out.push_back(tile);
  }
  return out;
}

}  // namespace mapforge
