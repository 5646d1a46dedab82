#pragma once

#include <QColor>

#include "mapforge/base/game_component.h"

namespace mapforge {

// Fills the whole game area with one colour, below everything, at any camera.
class BackgroundColorGame : public GameComponent {
 public:
  explicit BackgroundColorGame(QColor color) : m_color(color) {}

  QColor color() const { return m_color; }
  int priority() const override { return 0; }
  bool isScreenFixed() const override { return true; }
  void render(QPainter& canvas) override;
  double secondsUntilChange() const override { return spritecore::staysStill; }

 private:
  QColor m_color;
};

}  // namespace mapforge
