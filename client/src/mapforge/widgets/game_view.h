#pragma once

#include <memory>

#include "spritecore/embedded_game_widget.h"

namespace mapforge {

class RPGGame;

// The game's screen element: a black box clipped to its bounds that hosts the
// game and hands the mouse to it as pointer events. Every press is a new pointer.
class GameView : public spritecore::EmbeddedGameWidget {
  Q_OBJECT

 public:
  GameView(std::shared_ptr<RPGGame> game, spritecore::TickerFactory tickerFactory, QWidget* parent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::shared_ptr<RPGGame> m_rpgGame;
  int m_nextPointer = 1;
  int m_pointer = 0;
};

// Makes the game's screen element.
class CustomWidgetBuilder {
 public:
  static GameView* build(std::shared_ptr<RPGGame> game, spritecore::TickerFactory tickerFactory, QWidget* parent);
};

}  // namespace mapforge
