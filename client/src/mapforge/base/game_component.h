#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>

#include "mapforge/base/has_game_ref.h"
#include "spritecore/component.h"

namespace mapforge {

class TapGesture;

// The base of every map object: a rectangle in map coordinates (none until
// set), the game reference and a removal flag. A removed component is no longer
// drawn or tapped, and leaves the game at the end of its next update.
class GameComponent : public spritecore::Component, public HasGameRef {
 public:
  std::optional<QRectF> rect;

  // Leaves the game at its next update, which comes at the next frame.
  void remove();
  bool shouldRemove() const override { return m_removed; }
  // False without a game, a game size or a rectangle, or once removed;
  // otherwise whether the camera sees the rectangle.
  bool isVisibleInCamera() const;
  // Gives the component the empty rectangle at (0, 0) when it has none.
  void update(double dt) override;

  virtual void handlerPointerDown(int pointer, const QPointF& point);
  virtual void handlerPointerUp(int pointer, const QPointF& point);

 protected:
  // A screen point as this component sees it: map coordinates unless screen-fixed.
  QPointF toComponentPoint(const QPointF& point) const;
  void onTapDown(TapGesture& gesture, int pointer, const QPointF& point);
  virtual void onTapUp(TapGesture& gesture, int pointer, const QPointF& point);
  // Left and top edges inside, right and bottom edges outside.
  bool rectContains(const QPointF& point) const;

 private:
  bool m_removed = false;
};

}  // namespace mapforge
