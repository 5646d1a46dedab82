#include "mapforge/joystick/touch_to_position.h"

#include <cmath>

#include "mapforge/base/rpg_game.h"
#include "mapforge/map/map_world.h"
#include "mapforge/util/camera.h"

namespace mapforge {

void TouchToPosition::onPointerUp(const PointerEvent& event) {
  // Exactly the same screen point: a drag of any length is no click.
  if (!gameRef || !m_downPosition || m_downPosition->x() != event.position.x() ||
      m_downPosition->y() != event.position.y()) {
    return;
  }
  Camera& camera = gameRef->camera();
  if (camera.zoom != 1.0 || !camera.recentreOnClick) return;
  const auto& map = gameRef->map();
  if (!map || !map->mapSize() || !gameRef->size()) return;
  const QSizeF mapSize = *map->mapSize();
  const double zoom = gameRef->size()->width() / mapSize.width();
  // A map without size (it failed to load) has no whole-map view to return to.
  if (!(mapSize.width() > 0) || !std::isfinite(zoom) || !(zoom > 0)) return;
  camera.moveToPositionAnimated({mapSize.width() / 2, mapSize.height() / 2}, zoom, recentreDuration);
}

}  // namespace mapforge
