/*
 * Derives the view rectangle, visibility test and screen-to-world mapping from `position`, `zoom`
 * and the game's size. It also animates position and zoom through a value generator from the game.
 * Without a game or a game size, the size is empty and the geometry collapses onto `position`.
 */
#include "mapforge/util/camera.h"

#include <cmath>

#include "mapforge/base/game_component.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/objects/collision.h"
#include "mapforge/util/value_generator_component.h"

namespace mapforge {

double Camera::usableZoom() const { return std::isfinite(zoom) && zoom > 0 ? zoom : 1.0; }

QSizeF Camera::gameSize() const {
  if (!gameRef || !gameRef->size()) return {};
  return *gameRef->size();
}

QRectF Camera::cameraRect() const {
  const double z = usableZoom();
  // Example: zoom 0.5 gives factor 2, so an 800×600 game shows 1600×1200; zoom 2 gives factor 1
  // and the plain game size.
  const double f = z > 1 ? 1.0 : 1.0 / z;
  const QSizeF size = gameSize() * f;
  return {position.x() - size.width() / 2, position.y() - size.height() / 2, size.width(), size.height()};
}

QRectF Camera::cameraRectWithSpacing() const { return cameraRect().adjusted(-10, -10, 10, 10); }

bool Camera::isComponentOnCamera(const GameComponent& component) const {
  if (!gameRef || !gameRef->size() || !component.rect) return false;
  return rectsOverlap(*component.rect, cameraRectWithSpacing());
}

spritecore::Position Camera::screenPositionToWorld(const QPointF& point) const {
  const QSizeF size = gameSize();
  const double z = usableZoom();
  // Example: game 800×600, zoom 2, camera at (100,100): the screen point (600,300) maps to
  // (200,100).
  return {position.x() + (point.x() - size.width() / 2) / z, position.y() + (point.y() - size.height() / 2) / z};
}

void Camera::moveToPositionAnimated(const spritecore::Position& target, double targetZoom,
                                    std::chrono::microseconds duration, std::function<void()> finish) {
  if (!gameRef || !gameRef->size() || !(targetZoom > 0)) return;
  const double x0 = position.x();
  const double y0 = position.y();
  // The start zoom is the raw field, not the `usableZoom` fallback.
  const double z0 = zoom;
  auto generator = gameRef->getValueGenerator(
      duration,
      [this, x0, y0, z0, target, targetZoom](double v) {
        // At v 0 these give the start values and at v 1 the targets. The callback holds `this`, so
        // the camera must outlive the generator.
        position.setX(x0 - (x0 - target.x()) * v);
        position.setY(y0 - (y0 - target.y()) * v);
        zoom = z0 - (z0 - targetZoom) * v;
      },
      [finish] {
        if (finish) finish();
      });
  generator->start();
}

}  // namespace mapforge
