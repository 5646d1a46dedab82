/*
 * A single interface button: a fixed-size square that draws its current sprite and runs a callback
 * when tapped.
 */
#include "mapforge/game_interface/interface_component.h"

namespace mapforge {

InterfaceComponent::InterfaceComponent(std::function<void()> onTapCallback, const spritecore::Position& position,
                                       std::shared_ptr<spritecore::Sprite> sprite, int id)
    : m_id(id), m_onTap(std::move(onTapCallback)), m_sprite(std::move(sprite)), m_current(m_sprite) {
  // A button at (10, 20) covers (10, 20, 60, 60).
  rect = QRectF(position.x(), position.y(), size, size);
}

void InterfaceComponent::render(QPainter& canvas) {
  if (m_current && m_current->loaded() && rect) m_current->renderRect(canvas, *rect);
}

void InterfaceComponent::onTap() {
  if (m_onTap) m_onTap();
  // After the callback, the button shows its normal sprite again.
  m_current = m_sprite;
}

void InterfaceComponent::onTapUp(TapGesture& gesture, int pointer, const QPointF& point) {
  // When the pointer that went down is released outside the button, the normal sprite is restored
  // before the base handles the tap protocol.
  if (gesture.pointer == pointer && !rectContains(toComponentPoint(point))) m_current = m_sprite;
  GameComponent::onTapUp(gesture, pointer, point);
}

}  // namespace mapforge
