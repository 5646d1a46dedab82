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

// An enemy or a player (`Body`) drawn as one still sprite (never rotated), with
// a facing angle and an identifier the app finds it by. Its rectangle follows
// the decoration rule; its collision is the one box given.
template <class Body>
class RotationBody : public Body, public RotatingSprite {
 public:
  RotationBody(std::shared_ptr<spritecore::Sprite> sprite, std::optional<Collision> collision, QString componentId,
               double height, const spritecore::Position& initPosition, double width)
      : RotatingSprite(std::move(sprite), std::move(componentId), width, height) {
    placeFighter(*this, *this, initPosition, collision);
  }

  void render(QPainter& canvas) override { renderSprite(canvas, this->rect); }
};

}  // namespace mapforge
