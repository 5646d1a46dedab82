#pragma once

#include <QWidget>

#include <memory>

#include "spritecore/game.h"
#include "spritecore/game_render_box.h"
#include "spritecore/ticker.h"

namespace spritecore {

// A widget that fills the space its layout gives it with one game: it attaches
// its render host when shown, detaches it when hidden, resizes the game with
// the widget and paints the game in `paintEvent`. It takes no keyboard focus:
// key presses never reach the map.
class EmbeddedGameWidget : public QWidget {
  Q_OBJECT

 public:
  EmbeddedGameWidget(std::shared_ptr<Game> game, TickerFactory tickerFactory = {}, QWidget* parent = nullptr);
  ~EmbeddedGameWidget() override;

  // A rebuild of the host: the render box is replaced by a new one, whose
  // loop starts from zero and whose layout resizes the game again.
  void rebuild();
  GameRenderBox& renderBox() { return *m_box; }
  Game& game() { return *m_game; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  std::unique_ptr<GameRenderBox> makeBox();

  std::shared_ptr<Game> m_game;
  TickerFactory m_tickerFactory;
  std::unique_ptr<GameRenderBox> m_box;
};

}  // namespace spritecore
