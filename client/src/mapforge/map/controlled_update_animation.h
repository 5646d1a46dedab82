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
  // The leader's animation in other pictures (one per frame of the leader's,
  // e.g. flipped copies): it runs on the leader's clock and once-per-frame mark,
  // so it always shows the frame the leader shows.
  ControlledUpdateAnimation(std::shared_ptr<ControlledUpdateAnimation> leader,
                            std::shared_ptr<spritecore::Animation> pictures);

  void update(double dt);
  void render(QPainter& canvas, const std::optional<QRectF>& rect);
  // The pictures, with a clock of their own (a follower's is not the one it shows).
  const std::shared_ptr<spritecore::Animation>& animation() const { return m_animation; }
  bool updated() const { return clock().m_updated; }
  // Seconds until the frame shown changes (on the leader's clock).
  double secondsToNextFrame() const { return clock().m_animation->secondsToNextFrame(); }

 private:
  ControlledUpdateAnimation& clock() { return m_leader ? *m_leader : *this; }
  const ControlledUpdateAnimation& clock() const { return m_leader ? *m_leader : *this; }

  std::shared_ptr<spritecore::Animation> m_animation;
  std::shared_ptr<ControlledUpdateAnimation> m_leader;
  bool m_updated = false;
};

}  // namespace mapforge
