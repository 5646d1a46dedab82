#pragma once

#include <memory>

#include "mapforge/base/game_component.h"
#include "spritecore/animation.h"

namespace mapforge {

// A game component that advances and draws one animation (or none).
class AnimatedObject : public GameComponent {
 public:
  std::shared_ptr<spritecore::Animation> animation;

  // Advances the animation, then the component update.
  void update(double dt) override;
  // Draws the current frame into the rectangle once every frame is loaded.
  void render(QPainter& canvas) override;
};

}  // namespace mapforge
