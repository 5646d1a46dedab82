#pragma once

#include <QSizeF>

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

 private:
  bool m_keyboardHandlerRegistered = false;
};

}  // namespace spritecore
