#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "mapforge/objects/animated_object.h"
#include "mapforge/objects/object_collision.h"
#include "spritecore/position.h"
#include "spritecore/sprite.h"

namespace mapforge {

// The general map object: a sprite, an animation or both in a rectangle,
// optionally with collision boxes and an identifier the app finds it by.
// Priority 30, or 60 + extra priority when that is positive (the loader's
// "above" tiles are 61, over boats, shots and damage texts).
class GameDecoration : public AnimatedObject, public ObjectCollision {
 public:
  struct Parts {
    std::shared_ptr<spritecore::Sprite> sprite;
    std::shared_ptr<spritecore::Animation> animation;
    std::optional<std::vector<Collision>> collisions;
    std::optional<QString> decorationId;
    int extraPriority = 0;
  };

  GameDecoration(const spritecore::Position& initPosition, double width, double height, Parts parts);

  static std::shared_ptr<GameDecoration> withSprite(std::shared_ptr<spritecore::Sprite> sprite,
                                                    const spritecore::Position& initPosition, double width,
                                                    double height, std::optional<Collision> collision = std::nullopt,
                                                    std::optional<QString> decorationId = std::nullopt);
  static std::shared_ptr<GameDecoration> withAnimation(std::shared_ptr<spritecore::Animation> animation,
                                                       const spritecore::Position& initPosition, double width,
                                                       double height,
                                                       std::optional<QString> decorationId = std::nullopt);
  // The loader's decorations: the given collision list itself, extra priority 1.
  static std::shared_ptr<GameDecoration> spriteMultiCollision(std::shared_ptr<spritecore::Sprite> sprite,
                                                              std::optional<std::vector<Collision>> collisions,
                                                              double height, const spritecore::Position& position,
                                                              double width);
  static std::shared_ptr<GameDecoration> animationMultiCollision(std::shared_ptr<spritecore::Animation> animation,
                                                                 std::optional<std::vector<Collision>> collisions,
                                                                 double height, const spritecore::Position& position,
                                                                 double width);

  // bleed = min(max(w, h) × 0.03, 2); an even whole x (y) starts bleed/2
  // earlier and is bleed wider (higher).
  static QRectF generateRectWithBleedingPixel(const spritecore::Position& position, double width, double height);

  int priority() const override { return m_extraPriority == 0 ? 30 : 60 + m_extraPriority; }
  void render(QPainter& canvas) override;
  // A decoration stands where it was put: only its animation changes it.
  double secondsUntilChange() const override {
    return animation ? animation->secondsToNextFrame() : spritecore::staysStill;
  }
  bool isCollision(bool onlyVisible) const { return isCollisionOf(*this, onlyVisible); }

  // The top-left corner the rectangle comes from. A subclass that reports its
  // own position calls `placeAtInitPosition()` from its constructor.
  virtual spritecore::Position initPosition() const { return m_initPosition; }
  std::optional<QString> decorationId;
  double width() const { return m_width; }
  double height() const { return m_height; }
  const std::shared_ptr<spritecore::Sprite>& sprite() const { return m_sprite; }
  int extraPriority() const { return m_extraPriority; }

 protected:
  void placeAtInitPosition();

 private:
  double m_width;
  double m_height;
  spritecore::Position m_initPosition;
  std::shared_ptr<spritecore::Sprite> m_sprite;
  int m_extraPriority;
};

}  // namespace mapforge
