#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <chrono>
#include <functional>

#include "mapforge/base/has_game_ref.h"
#include "spritecore/position.h"

namespace mapforge {

class GameComponent;

// What part of the map the game area shows: `position` is drawn at the centre
// of the area, and map lengths are multiplied by `zoom`. The world map writes
// both directly, or glides with `moveToPositionAnimated`.
class Camera : public HasGameRef {
 public:
  explicit Camera(bool moveOnlyMapArea = false) : m_moveOnlyMapArea(moveOnlyMapArea) {}

  spritecore::Position position{0, 0};
  double zoom = 1.0;
  // While true, a click on the open map at zoom exactly 1 glides back to the whole-map view.
  bool recentreOnClick = true;
  // Kept for the map screens; nothing in the engine reads these.
  spritecore::Position relativeOffset{0, 0};
  QSizeF movementWindow{50, 50};
  bool moveOnlyMapArea() const { return m_moveOnlyMapArea; }

  // Centred on position: the game size × 1/zoom up to zoom 1, the game size above it.
  QRectF cameraRect() const;
  // 10 more on every side.
  QRectF cameraRectWithSpacing() const;
  // Strict overlap of the component's rectangle with `cameraRectWithSpacing`.
  bool isComponentOnCamera(const GameComponent& component) const;
  spritecore::Position screenPositionToWorld(const QPointF& point) const;

  // Glides position and zoom to the targets along an easing curve; nothing
  // happens (and finish is not called) without a game size or with zoom ≤ 0.
  void moveToPositionAnimated(const spritecore::Position& target, double targetZoom, std::chrono::microseconds duration,
                              std::function<void()> finish = {});

 private:
  // The zoom used for geometry: a zoom that is not a positive finite number counts as 1.
  double usableZoom() const;
  QSizeF gameSize() const;

  bool m_moveOnlyMapArea;
};

}  // namespace mapforge
