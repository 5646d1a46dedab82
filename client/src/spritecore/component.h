#pragma once

#include <QSizeF>

#include <limits>

class QPainter;

namespace spritecore {

// The answer of a component whose drawing never changes by itself.
inline constexpr double staysStill = std::numeric_limits<double>::infinity();

// Everything a game holds. Order of a frame: `update(dt)` of every component,
// then `render`. Components are updated, drawn and offered pointer events by
// ascending `priority()`, ties in joining order.
class Component {
 public:
  virtual ~Component() = default;

  virtual void update(double dt) { (void)dt; }
  virtual void render(QPainter& canvas) = 0;
  virtual void resize(const QSizeF& size) { (void)size; }
  virtual int priority() const { return 0; }
  // True: drawn in screen coordinates, never moved or zoomed by the camera.
  virtual bool isScreenFixed() const { return false; }
  // True: the game drops the component at the end of its next update.
  virtual bool shouldRemove() const { return false; }
  // Seconds until the component's drawing changes by itself (an animation's
  // next frame): 0 while it moves, `staysStill` when only an outside cause
  // (a tap, a command) can change it. The game loop sleeps that long.
  virtual double secondsUntilChange() const { return 0.0; }
};

}  // namespace spritecore
