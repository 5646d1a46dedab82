/*
 * Turns an object's collision boxes into rectangles placed at an owner rectangle and tests them
 * for strict overlap. isCollisionOf places self's boxes at its rectangle, then checks the map's
 * collision tiles and then the game's decorations, stopping at the first overlap.
 */
#include "mapforge/objects/object_collision.h"

#include "mapforge/base/rpg_game.h"
#include "mapforge/decoration/game_decoration.h"
#include "mapforge/map/map_world.h"
#include "mapforge/map/tile.h"

namespace mapforge {

std::vector<QRectF> ObjectCollision::getRectCollisions(const QRectF& rect) const {
  std::vector<QRectF> out;
  if (!collisions) return out;
  out.reserve(collisions->size());
  for (const auto& box : *collisions) out.push_back(box.getRect(rect));
  return out;
}

QRectF ObjectCollision::getRectCollision(const QRectF& rect) const {
  // Example: a box with offset (4, 8) and size 10 × 20, owned by a rectangle at (100, 50), gives
  // (104, 58, 10, 20).
  if (!containCollision()) return QRectF(0, 0, 0, 0);
  return collisions->front().getRect(rect);
}

bool ObjectCollision::detectCollision(const std::vector<QRectF>& rects, const std::optional<QRectF>& ownRect) const {
  // No boxes of its own, or no rectangle, means no collision.
  if (!containCollision() || !ownRect) return false;
  for (const auto& own : getRectCollisions(*ownRect)) {
    for (const auto& other : rects) {
      if (rectsOverlap(own, other)) return true;
    }
  }
  return false;
}

bool ObjectCollision::isCollisionOf(const GameComponent& self, bool onlyVisible) const {
  if (!containCollision() || !self.rect || !self.gameRef) return false;
  const auto rects = getRectCollisions(*self.rect);
  const RPGGame& game = *self.gameRef;
  if (const auto& map = game.map()) {
    // Both branches copy the tile list.
    const auto tiles = onlyVisible ? map->visibleCollisionTiles() : map->collisionTiles();
    for (const auto& tile : tiles) {
      if (tile->detectCollision(rects, tile->rect)) return true;
    }
  }
  const auto decorations = onlyVisible ? game.visibleDecorations() : game.allDecorations();
  for (const auto& decoration : decorations) {
    // The comparison skips self, so a decoration does not collide with itself.
    if (decoration.get() != &self && decoration->detectCollision(rects, decoration->rect)) return true;
  }
  return false;
}

}  // namespace mapforge
