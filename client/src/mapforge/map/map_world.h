#pragma once

#include <QSizeF>

#include <memory>
#include <optional>
#include <vector>

#include "mapforge/base/has_game_ref.h"
#include "spritecore/component.h"

namespace mapforge {

class Tile;

// The component that draws the tile map: it keeps the tiles the camera sees
// (rebuilt only when the camera moves or zooms or the screen is resized),
// updates and draws only those, and knows the map's size.
class MapWorld : public spritecore::Component, public HasGameRef {
 public:
  explicit MapWorld(std::vector<std::shared_ptr<Tile>> tiles);

  int priority() const override { return 20; }
  void update(double dt) override;
  void render(QPainter& canvas) override;
  void resize(const QSizeF& size) override;
  // The next frame of any visible animated tile.
  double secondsUntilChange() const override;

  const std::vector<std::shared_ptr<Tile>>& tiles() const { return m_tiles; }
  const std::vector<std::shared_ptr<Tile>>& visibleTiles() const { return m_visibleTiles; }
  const std::vector<std::shared_ptr<Tile>>& visibleCollisionTiles() const { return m_visibleCollisionTiles; }
  // The tiles with collision boxes, filtered at each call.
  std::vector<std::shared_ptr<Tile>> collisionTiles() const;
  // (largest right edge, largest bottom edge) of the tiles; none until the first resize.
  std::optional<QSizeF> mapSize() const { return m_mapSize; }
  // How often the visible lists were rebuilt (a still camera rebuilds nothing).
  int rebuildCount() const { return m_rebuildCount; }

 private:
  void rebuildVisibleLists();

  std::vector<std::shared_ptr<Tile>> m_tiles;
  std::optional<QSizeF> m_mapSize;
  double m_lastCameraX = -1;
  double m_lastCameraY = -1;
  double m_lastZoom = -1;
  std::optional<QSizeF> m_lastSize;
  std::vector<std::shared_ptr<Tile>> m_visibleTiles;
  std::vector<std::shared_ptr<Tile>> m_visibleCollisionTiles;
  int m_rebuildCount = 0;
};

}  // namespace mapforge
