#include "spritecore/game_render_box.h"

#include <QPainter>

#include "spritecore/engine_log.h"

namespace spritecore {

GameRenderBox::GameRenderBox(std::shared_ptr<Game> game, const TickerFactory& tickerFactory,
                             std::function<void()> markNeedsPaint)
    : m_game(std::move(game)),
      m_markNeedsPaint(std::move(markNeedsPaint)),
      m_gameLoop([this](double dt) { gameLoopCallback(dt); }, tickerFactory) {}

GameRenderBox::~GameRenderBox() {
  if (m_attached) detach();
}

void GameRenderBox::attach() {
  if (m_attached) return;
  m_attached = true;
  m_game->onAttach();
  m_gameLoop.start();
}

void GameRenderBox::detach() {
  if (!m_attached) return;
  m_attached = false;
  m_game->onDetach();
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
  if (!m_attached) return;
  runGuarded("(GameRenderBox)", [&] { m_game->update(dt); });
  if (m_markNeedsPaint) m_markNeedsPaint();
}

}  // namespace spritecore
