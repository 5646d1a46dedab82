/*
 * Drives one Game from a GameLoop while attached. Each tick updates the game, requests a repaint
 * and sets the ticker's next delay from the game's `secondsUntilChange`. The game's wake handler
 * cuts that delay to zero. Every call into the game goes through `runGuarded`, so a throwing
 * update, render, resize or query logs one line and the loop carries on.
 */
#include "spritecore/game_render_box.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "spritecore/engine_log.h"

namespace spritecore {

GameRenderBox::GameRenderBox(std::shared_ptr<Game> game, const TickerFactory& tickerFactory,
                             std::function<void()> markNeedsPaint)
    : m_game(std::move(game)),
      m_markNeedsPaint(std::move(markNeedsPaint)),
      m_gameLoop([this](double dt) { gameLoopCallback(dt); }, tickerFactory) {}

GameRenderBox::~GameRenderBox() {
  // Detaching clears the wake handler, which captures this box, from a game that may outlive it.
  if (m_attached) detach();
}

void GameRenderBox::attach() {
  if (m_attached) return;
  m_attached = true;
  m_sleeping = false;
  m_game->onAttach();
  m_game->setWakeHandler([this] { wake(); });
  m_gameLoop.start();
}

void GameRenderBox::detach() {
  if (!m_attached) return;
  m_attached = false;
  m_game->onDetach();
  m_game->setWakeHandler({});
  m_gameLoop.stop();
}

void GameRenderBox::performResize(const QSizeF& size) {
  m_size = size;
  runGuarded("(GameRenderBox)", [&] { m_game->resize(size); });
}

void GameRenderBox::paint(QPainter& canvas, const QPointF& offset) {
  canvas.save();
  canvas.translate(offset);
  runGuarded("(GameRenderBox)", [&] { m_game->render(canvas); });
  canvas.restore();
}

void GameRenderBox::gameLoopCallback(double dt) {
  // A tick that arrives after detach does nothing.
  if (!m_attached) return;
  runGuarded("(GameRenderBox)", [&] { m_game->update(dt); });
  if (m_markNeedsPaint) m_markNeedsPaint();
  scheduleNextTick();
}

void GameRenderBox::scheduleNextTick() {
  double seconds = 0.0;
  // If the query throws, seconds stays 0 and the game ticks again at the next frame.
  runGuarded("(GameRenderBox)", [&] { seconds = m_game->secondsUntilChange(); });
  const double longest = std::chrono::duration<double>(longestSleep).count();
  // A millisecond past the change, so the tick that is due finds it happened.
  const double wait = std::isfinite(seconds) && seconds < longest ? std::max(0.0, seconds) + 0.001 : longest;
  m_gameLoop.ticker().setNextDelay(std::chrono::microseconds(static_cast<long long>(wait * 1e6)));
  // Only a wait beyond the 1 ms margin counts as sleeping, so `wake` keeps the clock of a game
  // that is moving.
  m_sleeping = wait > 0.001;
}

void GameRenderBox::wake() {
  // What starts now (a camera glide, a removal) starts from its first frame,
  // not from where the slept time would put it.
  if (m_sleeping) m_gameLoop.forgetSleptTime();
  m_sleeping = false;
  // A zero delay makes the ticker fire at its next frame instead of waiting out the scheduled
  // sleep.
  m_gameLoop.ticker().setNextDelay(std::chrono::microseconds(0));
}

}  // namespace spritecore
