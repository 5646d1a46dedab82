#pragma once

#include <QRectF>

#include <memory>
#include <optional>

#include "spritecore/animation.h"

class QPainter;

namespace mapforge {

// A tile animation shared by every tile that shows the same tileset tile: it
// advances at the first update of a frame only, and drawing clears the mark.
class ControlledUpdateAnimation {
 public:
  explicit ControlledUpdateAnimation(std::shared_ptr<spritecore::Animation> animation)
      : m_animation(std::move(animation)) {}

  void update(double dt);
  void render(QPainter& canvas, const std::optional<QRectF>& rect);
  const std::shared_ptr<spritecore::Animation>& animation() const { return m_animation; }
  bool updated() const { return m_updated; }

 private:
  std::shared_ptr<spritecore::Animation> m_animation;
  bool m_updated = false;
};

}  // namespace mapforge
