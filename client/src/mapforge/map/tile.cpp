/*
 * Builds map tiles from a Cell. The private constructor copies size, type, grid position and
 * collisions, and computes the drawn rectangle once. The two factories then attach either a sprite
 * or an animation. update advances the animation before the component update. render prefers the
 * animation and otherwise draws the sprite with the shared MapPaint once it has loaded.
 */
#include "mapforge/map/tile.h"

#include <algorithm>
#include <cmath>

#include "mapforge/map/map_paint.h"

namespace mapforge {

Tile::Tile(Cell cell)
    : m_width(cell.width), m_height(cell.height), m_type(std::move(cell.type)), m_gridPosition(cell.gridPosition) {
  collisions = std::move(cell.collisions);
  rect = generateRectWithBleedingPixel(m_gridPosition, m_width, m_height, cell.offsetX, cell.offsetY);
}

std::shared_ptr<Tile> Tile::fromSpriteMultiCollision(std::shared_ptr<spritecore::Sprite> sprite, Cell cell) {
  // The constructor is private, so std::make_shared cannot call it; the tile is created with new
  // inside the class.
  std::shared_ptr<Tile> tile(new Tile(std::move(cell)));
  tile->m_sprite = std::move(sprite);
  return tile;
}

std::shared_ptr<Tile> Tile::fromAnimationMultiCollision(std::shared_ptr<ControlledUpdateAnimation> animation,
                                                        Cell cell) {
  std::shared_ptr<Tile> tile(new Tile(std::move(cell)));
  tile->m_animation = std::move(animation);
  return tile;
}

QRectF Tile::generateRectWithBleedingPixel(const spritecore::Position& position, double width, double height,
                                           double offsetX, double offsetY) {
  // Example with a 32 × 32 tile: bleed = min(1.28, 3) = 1.28. Column 2 is even, so left = 64 −
  // 0.64 = 63.36 and width = 33.28. Column 3 is odd, so it keeps left 96 and width 32. Each even
  // tile therefore overlaps its odd neighbours by 0.64. A 100-px tile would get 4, capped to 3.
  const double bleed = std::min(std::max(width, height) * 0.04, 3.0);
  const double col = position.x();
  const double row = position.y();
  // A non-integer grid position never gives a remainder of 0, so it is treated as odd.
  const bool evenCol = std::fmod(col, 2.0) == 0;
  const bool evenRow = std::fmod(row, 2.0) == 0;
  const double left = col * width - (evenCol ? bleed / 2 : 0) + offsetX;
  const double top = row * height - (evenRow ? bleed / 2 : 0) + offsetY;
  return {left, top, width + (evenCol ? bleed : 0), height + (evenRow ? bleed : 0)};
}

void Tile::update(double dt) {
  if (m_animation) m_animation->update(dt);
  GameComponent::update(dt);
}

void Tile::render(QPainter& canvas) {
  // A tile without a rectangle draws nothing, even if it has an animation.
  if (!rect) return;
  if (m_animation) {
    m_animation->render(canvas, rect);
  } else if (m_sprite && m_sprite->loaded()) {
    m_sprite->renderRect(canvas, *rect, &MapPaint::instance());
  }
}

}  // namespace mapforge
