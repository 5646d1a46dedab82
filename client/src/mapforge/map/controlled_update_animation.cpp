#include "mapforge/map/controlled_update_animation.h"

#include "mapforge/map/map_paint.h"

namespace mapforge {

void ControlledUpdateAnimation::update(double dt) {
  if (m_updated) return;
  m_updated = true;
  m_animation->update(dt);
}

void ControlledUpdateAnimation::render(QPainter& canvas, const std::optional<QRectF>& rect) {
  if (!rect) return;
  if (m_animation->loaded()) m_animation->getSprite()->renderRect(canvas, *rect, &MapPaint::instance());
  m_updated = false;
}

}  // namespace mapforge
