/*
 * Holds what the world maps share. The MapResize decoration refits the camera zoom whenever the
 * game area resizes, and the WorldMapFrame helpers load a Tiled map through `resourceFetch`, wrap
 * it in a MapforgeTiledWidget, centre the camera and look up decorations by id. Both camera paths
 * first ask `mapSizeOf` and do nothing without a size.
 */
#include "widgets/game/lake_map/map_resize.h"

#include <QVBoxLayout>

#include <cmath>

#include "helper/resource_fetch.h"
#include "mapforge/base/background_color_game.h"
#include "mapforge/base/game_controller.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/joystick/touch_to_position.h"
#include "mapforge/map/map_world.h"
#include "mapforge/tiled/tiled_world_map.h"
#include "mapforge/util/camera.h"

namespace {

// Yields the map's size only when the game, its map and a positive width and height all exist; a
// NaN side fails the `> 0` test too, so no caller divides by a zero or NaN map side.
std::optional<QSizeF> mapSizeOf(const mapforge::RPGGame* game) {
  if (!game || !game->map()) return std::nullopt;
  const std::optional<QSizeF> size = game->map()->mapSize();
  if (!size || !(size->width() > 0) || !(size->height() > 0)) return std::nullopt;
  return size;
}

}  // namespace

MapResize::MapResize(const spritecore::Position& position)
    : GameDecoration(position, 1, 1,
                     Parts{std::make_shared<spritecore::Sprite>(QStringLiteral("game/magic_pixel.png"),
                                                                WorldMapFrame::imageFetch()),
                           nullptr, std::nullopt, std::nullopt, 0}) {}

void MapResize::resize(const QSizeF& size) {
  GameDecoration::resize(size);
  const std::optional<QSizeF> map = mapSizeOf(gameRef);
  if (!map) return;
  // Example: a 1600 × 900 area over a 3200 × 1200 map gives across 0.5 and down 0.75, so the zoom
  // becomes 0.75; a NaN ratio picks down.
  const double across = size.width() / map->width();
  const double down = size.height() / map->height();
  mapforge::Camera& camera = gameRef->camera();
  camera.zoom = (std::isnan(across) || std::isnan(down) || across <= down) ? down : across;
  // The first resize only sets the zoom; each later one also glides the camera back to the map
  // centre, passing across and the one-second glide.
  if (!m_firstResize) {
    camera.moveToPositionAnimated(spritecore::Position(map->width() / 2, map->height() / 2), across, glide);
  }
  m_firstResize = false;
}

namespace WorldMapFrame {

spritecore::ImageFetch imageFetch() {
  return [](const QString& path) { return resourceFetch().image(path); };
}

std::shared_ptr<mapforge::TiledWorldMap> tiledMap(const QString& path) {
  // The JSON text is handed to the map as Latin-1 bytes.
  auto jsonFetch = [](const QString& resource) -> std::optional<QByteArray> {
    return resourceFetch().json(resource).toLatin1();
  };
  return std::make_shared<mapforge::TiledWorldMap>(path, jsonFetch, imageFetch(), forcedTileSize);
}

mapforge::MapforgeTiledWidget* build(const std::shared_ptr<mapforge::TiledWorldMap>& map, QRgb background,
                                     std::shared_ptr<mapforge::GameInterface> gameInterface,
                                     std::shared_ptr<mapforge::GameController> controller,
                                     spritecore::TickerFactory tickerFactory, QWidget* parent) {
  mapforge::MapforgeTiledWidget::Settings settings;
  settings.map = map;
  settings.joystick = std::make_shared<mapforge::TouchToPosition>();
  settings.background = std::make_shared<mapforge::BackgroundColorGame>(QColor(background));
  settings.gameInterface = std::move(gameInterface);
  settings.gameController = std::move(controller);
  settings.tickerFactory = std::move(tickerFactory);
  auto* widget = new mapforge::MapforgeTiledWidget(std::move(settings), parent);
  // Installs a zero-margin layout on `parent` so the map widget fills it.
  auto* layout = new QVBoxLayout(parent);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(widget);
  return widget;
}

void centreCamera(mapforge::GameController& controller) {
  const std::optional<QSizeF> map = mapSizeOf(controller.gameRef);
  if (!map) return;
  controller.gameRef->camera().position = spritecore::Position(map->width() / 2, map->height() / 2);
}

bool decorationRendered(const mapforge::GameController& controller, const QString& id) {
  for (const auto& decoration : controller.allDecorations()) {
    // A decoration without an id never equals `id`.
    if (decoration->decorationId == id) return true;
  }
  return false;
}

QSet<QString> renderedIds(const mapforge::GameController& controller) {
  QSet<QString> ids;
  for (const auto& decoration : controller.allDecorations()) {
    if (decoration->decorationId) ids.insert(*decoration->decorationId);
  }
  return ids;
}

}  // namespace WorldMapFrame
