#pragma once

#include <QRectF>

#include <optional>
#include <vector>

#include "mapforge/objects/collision.h"

namespace mapforge {

class GameComponent;

// The ability to own collision boxes and test them against the map's
// collision tiles and the game's decorations. Only projectiles ask.
class ObjectCollision {
 public:
  virtual ~ObjectCollision() = default;

  std::optional<std::vector<Collision>> collisions;

  bool containCollision() const { return collisions && !collisions->empty(); }
  std::vector<QRectF> getRectCollisions(const QRectF& rect) const;
  // The first box at `rect`, or (0, 0, 0, 0) when there is none.
  QRectF getRectCollision(const QRectF& rect) const;
  // Whether one of `rects` overlaps one of this object's boxes at `ownRect`.
  bool detectCollision(const std::vector<QRectF>& rects, const std::optional<QRectF>& ownRect) const;

 protected:
  // Whether `self`'s boxes overlap a collision tile or another decoration's
  // boxes: the visible ones only, or all.
  bool isCollisionOf(const GameComponent& self, bool onlyVisible) const;
};

}  // namespace mapforge
