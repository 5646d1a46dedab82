/*
 * Paints the single background colour over the game's whole area.
 */
#include "mapforge/base/background_color_game.h"

#include <QPainter>

#include "mapforge/base/rpg_game.h"

namespace mapforge {

void BackgroundColorGame::render(QPainter& canvas) {
  // Nothing is drawn before the component has a game and that game has a size.
  if (!gameRef || !gameRef->size()) return;
  canvas.fillRect(QRectF(QPointF(0, 0), *gameRef->size()), m_color);
}

}  // namespace mapforge
