#pragma once

#include <QColor>
#include <QSet>
#include <QSizeF>
#include <QString>

#include <chrono>
#include <memory>

#include "mapforge/decoration/game_decoration.h"
#include "mapforge/widgets/game_view.h"
#include "mapforge/widgets/mapforge_tiled_widget.h"
#include "spritecore/ticker.h"

namespace mapforge {
class GameController;
class GameInterface;
class TiledWorldMap;
}  // namespace mapforge

// The invisible 1 × 1 decoration both world maps add at (0, 0) to fit the
// camera to the window. At the first resize the zoom becomes the larger of
// width / W and height / H of the map (W × H); at every later one it jumps
// there and then glides in one second to width / W while the camera returns
// to the map centre. A map that did not load (no size) is left alone.
class MapResize final : public mapforge::GameDecoration {
 public:
  static constexpr std::chrono::seconds glide{1};

  explicit MapResize(const spritecore::Position& position);
  void resize(const QSizeF& size) override;

 private:
  bool m_firstResize = true;
};

// What both world maps are built from: the library's Tiled map at the forced
// tile size, read through the facade's resource calls.
namespace WorldMapFrame {

inline const QSizeF forcedTileSize{3008, 2048};

// The image fetch of every sprite: the facade's `getImageResource`.
spritecore::ImageFetch imageFetch();
std::shared_ptr<mapforge::TiledWorldMap> tiledMap(const QString& path);
// The map screen element of a world map, filling `parent`.
mapforge::MapforgeTiledWidget* build(const std::shared_ptr<mapforge::TiledWorldMap>& map, QRgb background,
                                     std::shared_ptr<mapforge::GameInterface> gameInterface,
                                     std::shared_ptr<mapforge::GameController> controller,
                                     spritecore::TickerFactory tickerFactory, QWidget* parent);
// Puts the camera at the centre of the map; nothing before the map has a size.
void centreCamera(mapforge::GameController& controller);
// True when a decoration of the game has exactly this id.
bool decorationRendered(const mapforge::GameController& controller, const QString& id);
// The ids of every decoration on the map, taken at once (a lookup per id would
// walk the whole component set each time).
QSet<QString> renderedIds(const mapforge::GameController& controller);

}  // namespace WorldMapFrame
