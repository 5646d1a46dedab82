#pragma once

#include <QSizeF>

#include <functional>
#include <utility>

class QPainter;

namespace spritecore {

// The abstract game a render host drives. `onAttach` registers a keyboard
// handler that swallows every key; `onDetach` removes it.
class Game {
 public:
  virtual ~Game() = default;

  virtual void update(double dt) = 0;
  virtual void render(QPainter& canvas) = 0;
  virtual void resize(const QSizeF& size) = 0;
  virtual void onAttach() { m_keyboardHandlerRegistered = true; }
  virtual void onDetach() { m_keyboardHandlerRegistered = false; }

  // While registered, every key event given to the game is accepted and dropped.
  bool keyboardHandlerRegistered() const { return m_keyboardHandlerRegistered; }

  // Seconds until the picture changes by itself; 0 while something moves.
  // The host ticks again after that long, or at once after `wake`.
  virtual double secondsUntilChange() const { return 0.0; }
  // Something outside the frame clock (input, a new component, a resize) may
  // change the picture: the host ticks at its next frame.
  void wake() const {
    if (m_wake) m_wake();
  }
  void setWakeHandler(std::function<void()> handler) { m_wake = std::move(handler); }

 private:
  std::function<void()> m_wake;
  bool m_keyboardHandlerRegistered = false;
};

}  // namespace spritecore
