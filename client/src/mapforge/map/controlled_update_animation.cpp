/*
 * Shares one animation clock among every tile that shows the same tileset tile. The first `update`
 * in a frame advances the clock owner, and later calls wait until a `render` clears the mark. A
 * follower takes its frame index from the leader and its pictures from its own animation.
 */
#include "mapforge/map/controlled_update_animation.h"

#include "mapforge/map/map_paint.h"
#include "spritecore/engine_error.h"

namespace mapforge {

ControlledUpdateAnimation::ControlledUpdateAnimation(std::shared_ptr<ControlledUpdateAnimation> leader,
                                                     std::shared_ptr<spritecore::Animation> pictures)
    : m_animation(std::move(pictures)), m_leader(std::move(leader)) {
  // A follower is rejected when it has no leader, has no pictures, has a leader that is itself a
  // follower, or has a frame count different from the leader's.
  if (!m_leader || !m_animation || m_leader->m_leader ||
      m_animation->frames().size() != m_leader->m_animation->frames().size()) {
    throw spritecore::EngineError(QStringLiteral("A follower animation needs a leader with as many frames"));
  }
}

void ControlledUpdateAnimation::update(double dt) {
  ControlledUpdateAnimation& owner = clock();
  // For example, with three tiles sharing one clock, only the first tile's update in a frame
  // advances it by dt.
  if (owner.m_updated) return;
  owner.m_updated = true;
  owner.m_animation->update(dt);
}

void ControlledUpdateAnimation::render(QPainter& canvas, const std::optional<QRectF>& rect) {
  // With no rectangle, this returns before the mark is cleared.
  if (!rect) return;
  ControlledUpdateAnimation& owner = clock();
  if (m_animation->loaded()) {
    // The leader's index is valid here because the constructor required equal frame counts.
    const auto& sprite = m_animation->frames()[owner.m_animation->currentIndex()].sprite;
    sprite->renderRect(canvas, *rect, &MapPaint::instance());
  }
  // Clearing the owner's mark lets the next frame's first update advance the clock again.
  owner.m_updated = false;
}

}  // namespace mapforge
