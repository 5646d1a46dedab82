/*
 * Declares the fixed-size interface button. Its rectangle is set once from the given position. A
 * tap runs the callback through `onTap()`, and both the tap and a release outside the button reset
 * the sprite on show to the normal one. The id is what `GameInterface::add` uses to replace
 * buttons.
 */
#pragma once

#include <functional>
#include <memory>

#include "mapforge/base/game_component.h"
#include "mapforge/base/tap_gesture.h"
#include "spritecore/position.h"
#include "spritecore/sprite.h"

namespace mapforge {

// A 60 × 60 button of the interface layer, in screen coordinates of the game area.
class InterfaceComponent : public GameComponent, public TapGesture {
 public:
  // This is both the width and the height of the square rectangle.
  static constexpr double size = 60;

  // Buttons created without an id all share id 1, so adding one to a `GameInterface` replaces the
  // previous one.
  InterfaceComponent(std::function<void()> onTapCallback, const spritecore::Position& position,
                     std::shared_ptr<spritecore::Sprite> sprite, int id = 1);

  int id() const { return m_id; }
  bool isScreenFixed() const override { return true; }
  void render(QPainter& canvas) override;
  void onTap() override;
  // This is the sprite `render` draws.
  const std::shared_ptr<spritecore::Sprite>& currentSprite() const { return m_current; }

 protected:
  void onTapUp(TapGesture& gesture, int pointer, const QPointF& point) override;

 private:
  int m_id;
  std::function<void()> m_onTap;
  std::shared_ptr<spritecore::Sprite> m_sprite;
  std::shared_ptr<spritecore::Sprite> m_spritePressed;
  // It starts out as the normal sprite.
  std::shared_ptr<spritecore::Sprite> m_current;
};

}  // namespace mapforge
