#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "mapforge/base/game_component.h"
#include "mapforge/map/controlled_update_animation.h"
#include "mapforge/objects/object_collision.h"
#include "spritecore/position.h"
#include "spritecore/sprite.h"

namespace mapforge {

// One drawn map cell: a sprite or a shared animation in a rectangle that
// overlaps its neighbours slightly (the bleeding pixel hides seams).
class Tile : public GameComponent, public ObjectCollision {
 public:
  struct Cell {
    spritecore::Position gridPosition;  // column, row
    double width = 0;
    double height = 0;
    double offsetX = 0;
    double offsetY = 0;
    QString type;
    std::optional<std::vector<Collision>> collisions;
  };

  static std::shared_ptr<Tile> fromSpriteMultiCollision(std::shared_ptr<spritecore::Sprite> sprite, Cell cell);
  static std::shared_ptr<Tile> fromAnimationMultiCollision(std::shared_ptr<ControlledUpdateAnimation> animation,
                                                           Cell cell);

  // bleed = min(max(w, h) × 0.04, 3); an even column (row) starts bleed/2 earlier
  // and is bleed wider (higher); the layer offsets are added.
  static QRectF generateRectWithBleedingPixel(const spritecore::Position& position, double width, double height,
                                              double offsetX, double offsetY);

  void update(double dt) override;
  void render(QPainter& canvas) override;

  double width() const { return m_width; }
  double height() const { return m_height; }
  const QString& type() const { return m_type; }
  const spritecore::Position& gridPosition() const { return m_gridPosition; }
  const std::shared_ptr<spritecore::Sprite>& sprite() const { return m_sprite; }
  const std::shared_ptr<ControlledUpdateAnimation>& animation() const { return m_animation; }

 private:
  explicit Tile(Cell cell);

  std::shared_ptr<spritecore::Sprite> m_sprite;
  std::shared_ptr<ControlledUpdateAnimation> m_animation;
  double m_width;
  double m_height;
  QString m_type;
  spritecore::Position m_gridPosition;
};

}  // namespace mapforge
