/*
 * Forwards the widget's mouse presses, moves and releases to the RPG game as pointer events, each
 * carrying a pointer id and the local and global positions. Every press takes a fresh id from a
 * counter, and the moves and the release that follow reuse that id.
 */
#include "mapforge/widgets/game_view.h"

#include <QMouseEvent>

#include "mapforge/base/rpg_game.h"

namespace mapforge {

GameView::GameView(std::shared_ptr<RPGGame> game, spritecore::TickerFactory tickerFactory, QWidget* parent)
    : EmbeddedGameWidget(game, std::move(tickerFactory), parent), m_rpgGame(std::move(game)) {
  setObjectName(QStringLiteral("mapGameView"));
}

void GameView::mousePressEvent(QMouseEvent* event) {
  // Ids start at 1, so any move seen before the first press carries pointer 0.
  m_pointer = m_nextPointer++;
  m_rpgGame->onPointerDown({m_pointer, event->position(), event->globalPosition()});
  event->accept();
}

void GameView::mouseMoveEvent(QMouseEvent* event) {
  m_rpgGame->onPointerMove({m_pointer, event->position(), event->globalPosition()});
  event->accept();
}

void GameView::mouseReleaseEvent(QMouseEvent* event) {
  m_rpgGame->onPointerUp({m_pointer, event->position(), event->globalPosition()});
  event->accept();
}

GameView* CustomWidgetBuilder::build(std::shared_ptr<RPGGame> game, spritecore::TickerFactory tickerFactory,
                                     QWidget* parent) {
  return new GameView(std::move(game), std::move(tickerFactory), parent);
}

}  // namespace mapforge
