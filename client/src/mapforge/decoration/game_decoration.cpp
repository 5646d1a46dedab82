/*
 * Builds map decorations from a sprite, an animation or both, and places each one in a slightly
 * enlarged rectangle when it is constructed. The factories differ only in how they fill `Parts`. A
 * single optional collision becomes a one-item list, while the loader's multi-collision forms pass
 * their list as given. The factories also choose the extra priority: 0 gives priority 30, and 1
 * (the loader's forms) gives 61. Drawing puts the sprite down first and then runs the animated
 * base's render.
 */
#include "mapforge/decoration/game_decoration.h"

#include <algorithm>
#include <cmath>

namespace mapforge {

GameDecoration::GameDecoration(const spritecore::Position& position, double width, double height, Parts parts)
    : decorationId(std::move(parts.decorationId)),
      m_width(width),
      m_height(height),
      m_initPosition(position),
      m_sprite(std::move(parts.sprite)),
      m_extraPriority(parts.extraPriority) {
  // `animation` and `collisions` belong to the base classes, so they are set here in the body
  // rather than in the initialiser list.
  animation = std::move(parts.animation);
  collisions = std::move(parts.collisions);
  // This runs during construction, so the virtual `initPosition()` resolves to this class's
  // version. A subclass with its own position must call it again from its own constructor.
  placeAtInitPosition();
}

void GameDecoration::placeAtInitPosition() { rect = generateRectWithBleedingPixel(initPosition(), m_width, m_height); }

std::shared_ptr<GameDecoration> GameDecoration::withSprite(std::shared_ptr<spritecore::Sprite> sprite,
                                                           const spritecore::Position& initPosition, double width,
                                                           double height, std::optional<Collision> collision,
                                                           std::optional<QString> decorationId) {
  Parts parts{std::move(sprite), nullptr, std::nullopt, std::move(decorationId), 0};
  // With no collision given, `collisions` stays empty (nullopt) rather than holding an empty list.
  if (collision) parts.collisions = std::vector<Collision>{*collision};
  return std::make_shared<GameDecoration>(initPosition, width, height, std::move(parts));
}

std::shared_ptr<GameDecoration> GameDecoration::withAnimation(std::shared_ptr<spritecore::Animation> animation,
                                                              const spritecore::Position& initPosition, double width,
                                                              double height, std::optional<QString> decorationId) {
  return std::make_shared<GameDecoration>(
      initPosition, width, height, Parts{nullptr, std::move(animation), std::nullopt, std::move(decorationId), 0});
}

std::shared_ptr<GameDecoration> GameDecoration::spriteMultiCollision(std::shared_ptr<spritecore::Sprite> sprite,
                                                                     std::optional<std::vector<Collision>> collisions,
                                                                     double height,
                                                                     const spritecore::Position& position,
                                                                     double width) {
  // There is no identifier here, and the extra priority of 1 makes this a priority-61 decoration.
  return std::make_shared<GameDecoration>(position, width, height,
                                          Parts{std::move(sprite), nullptr, std::move(collisions), std::nullopt, 1});
}

std::shared_ptr<GameDecoration> GameDecoration::animationMultiCollision(
    std::shared_ptr<spritecore::Animation> animation, std::optional<std::vector<Collision>> collisions, double height,
    const spritecore::Position& position, double width) {
  return std::make_shared<GameDecoration>(position, width, height,
                                          Parts{nullptr, std::move(animation), std::move(collisions), std::nullopt, 1});
}

QRectF GameDecoration::generateRectWithBleedingPixel(const spritecore::Position& position, double width,
                                                     double height) {
  // For example, 32 × 16 gives max 32 × 0.03 = 0.96. A width of 100 would give 3, which is capped
  // at 2.
  const double bleed = std::min(std::max(width, height) * 0.03, 2.0);
  // Only whole even coordinates count: fmod(64, 2) is 0, but 33 and 2.5 leave a remainder. With
  // bleed 0.96 at (64, 33), the rectangle becomes (63.52, 33, 32.96, 16).
  const bool evenX = std::fmod(position.x(), 2.0) == 0;
  const bool evenY = std::fmod(position.y(), 2.0) == 0;
  return {position.x() - (evenX ? bleed / 2 : 0), position.y() - (evenY ? bleed / 2 : 0), width + (evenX ? bleed : 0),
          height + (evenY ? bleed : 0)};
}

void GameDecoration::render(QPainter& canvas) {
  // A sprite still loading, or a missing rectangle, simply draws nothing this frame.
  if (m_sprite && rect && m_sprite->loaded()) m_sprite->renderRect(canvas, *rect);
  AnimatedObject::render(canvas);
}

}  // namespace mapforge
