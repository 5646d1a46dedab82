/*
 * Holds a map object's rectangle, its removal flag and its tap handling. A pointer down inside the
 * rectangle stores the pointer id on the component's TapGesture. The matching pointer up clears it
 * and fires `onTap` only if the release is also inside. Points are converted to map coordinates
 * through the game's camera unless the component is screen-fixed.
 */
#include "mapforge/base/game_component.h"

#include "mapforge/base/rpg_game.h"
#include "mapforge/base/tap_gesture.h"
#include "mapforge/util/camera.h"

namespace mapforge {

void GameComponent::remove() {
  m_removed = true;
  // Wakes the game so the update that drops this component actually comes.
  if (gameRef) gameRef->wake();
}

bool GameComponent::isVisibleInCamera() const {
  if (!gameRef || !gameRef->size() || !rect || m_removed) return false;
  return gameRef->camera().isComponentOnCamera(*this);
}

void GameComponent::update(double) {
  if (!rect) rect = QRectF(0, 0, 0, 0);
}

void GameComponent::handlerPointerDown(int pointer, const QPointF& point) {
  auto* gesture = dynamic_cast<TapGesture*>(this);
  // A press starts a tap only when the component has a rectangle, a game and a TapGesture.
  if (rect && gameRef && gesture) onTapDown(*gesture, pointer, point);
}

void GameComponent::handlerPointerUp(int pointer, const QPointF& point) {
  auto* gesture = dynamic_cast<TapGesture*>(this);
  // A release needs no game reference, so a tap already begun can still finish or clear.
  if (rect && gesture) onTapUp(*gesture, pointer, point);
}

QPointF GameComponent::toComponentPoint(const QPointF& point) const {
  if (isScreenFixed() || !gameRef) return point;
  // Without a game there is no camera, so the screen point is used unchanged.
  return gameRef->camera().screenPositionToWorld(point).toOffset();
}

bool GameComponent::rectContains(const QPointF& point) const {
  if (!rect) return false;
  // The interval is half-open. With rect (0, 0, 10, 10), the point (0, 5) is inside and (10, 5) is
  // outside.
  return point.x() >= rect->left() && point.x() < rect->right() && point.y() >= rect->top() &&
         point.y() < rect->bottom();
}

void GameComponent::onTapDown(TapGesture& gesture, int pointer, const QPointF& point) {
  if (rectContains(toComponentPoint(point))) gesture.pointer = pointer;
}

void GameComponent::onTapUp(TapGesture& gesture, int pointer, const QPointF& point) {
  // A release by any other pointer leaves the pending tap alone.
  if (gesture.pointer != pointer) return;
  const bool inside = rectContains(toComponentPoint(point));
  // The pointer is cleared before `onTap`, so a press that leaves and releases outside just
  // cancels the tap.
  gesture.pointer.reset();
  if (inside) gesture.onTap();
}

}  // namespace mapforge
