#pragma once

#include <QPointF>
#include <QSizeF>

#include <functional>
#include <memory>

#include "spritecore/game.h"
#include "spritecore/game_loop.h"

class QPainter;

namespace spritecore {

// Hosts one game in a render pipeline: ticks it while attached — every frame
// while something moves, otherwise when the game's picture next changes by
// itself (at the latest after `longestSleep`) or when the game is woken —,
// sizes it to the space it is given, and paints it. A new box (a rebuild of the
// host) starts a new loop, so its first frame has dt = 0 again.
class GameRenderBox {
 public:
  static constexpr std::chrono::milliseconds longestSleep{1000};

  GameRenderBox(std::shared_ptr<Game> game, const TickerFactory& tickerFactory, std::function<void()> markNeedsPaint);
  ~GameRenderBox();

  GameRenderBox(const GameRenderBox&) = delete;
  GameRenderBox& operator=(const GameRenderBox&) = delete;

  void attach();
  void detach();
  bool attached() const { return m_attached; }
  void performResize(const QSizeF& size);
  QSizeF size() const { return m_size; }
  void paint(QPainter& canvas, const QPointF& offset);
  void gameLoopCallback(double dt);
  GameLoop& gameLoop() { return m_gameLoop; }

 private:
  void scheduleNextTick();
  void wake();

  std::shared_ptr<Game> m_game;
  std::function<void()> m_markNeedsPaint;
  GameLoop m_gameLoop;
  QSizeF m_size;
  bool m_attached = false;
  bool m_sleeping = false;
};

}  // namespace spritecore
