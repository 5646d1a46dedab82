#pragma once

#include <QRectF>
#include <QString>

#include <memory>
#include <optional>

#include "mapforge/objects/collision.h"
#include "spritecore/position.h"
#include "spritecore/sprite.h"

class QPainter;

namespace mapforge {

class GameComponent;
class ObjectCollision;

// What rotating enemies and players share: one still sprite, its size, an
// identifier the app finds the object by, and a facing angle (unset at first).
class RotatingSprite {
 public:
  RotatingSprite(std::shared_ptr<spritecore::Sprite> sprite, QString componentId, double width, double height)
      : m_sprite(std::move(sprite)), m_componentId(std::move(componentId)), m_width(width), m_height(height) {}
  virtual ~RotatingSprite() = default;

  double width() const { return m_width; }
  double height() const { return m_height; }
  const QString& componentId() const { return m_componentId; }
  const std::shared_ptr<spritecore::Sprite>& sprite() const { return m_sprite; }
  std::optional<double> facingAngle;

 protected:
  // Draws the loaded sprite unrotated; before it loads, an unset facing angle becomes 0.
  void renderSprite(QPainter& canvas, const std::optional<QRectF>& rect);
  // Gives the fighter its rectangle (the decoration rule at `position`) and its one collision box.
  void placeFighter(GameComponent& self, ObjectCollision& boxes, const spritecore::Position& position,
                    const std::optional<Collision>& collision) const;

 private:
  std::shared_ptr<spritecore::Sprite> m_sprite;
  QString m_componentId;
  double m_width;
  double m_height;
};

}  // namespace mapforge
