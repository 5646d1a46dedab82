#pragma once

#include <QPointF>

namespace mapforge {

// One raw pointer event: its identifier, its position in the game area
// (logical pixels from the top-left corner) and on the screen.
struct PointerEvent {
  int pointer = 0;
  QPointF localPosition;
  QPointF position;
};

// A component that receives raw pointer events.
class PointerDetector {
 public:
  virtual ~PointerDetector() = default;
  virtual void onPointerDown(const PointerEvent& event) { (void)event; }
  virtual void onPointerMove(const PointerEvent& event) { (void)event; }
  virtual void onPointerUp(const PointerEvent& event) { (void)event; }
  virtual void onPointerCancel(const PointerEvent& event) { (void)event; }
};

}  // namespace mapforge
