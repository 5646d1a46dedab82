/*
 * Builds an RPGGame by moving the parts of a GameSetup into the game's settings with a solid
 * background colour. Also makes one-colour sprites and renders a game over magenta, so pixels the
 * game never paints stay recognisable.
 */
#include "game_fixtures.h"

namespace fixtures {

std::unique_ptr<mapforge::RPGGame> makeGame(GameSetup setup) {
  mapforge::RPGGame::Settings settings;
  settings.background = std::make_shared<mapforge::BackgroundColorGame>(setup.background);
  settings.components = std::move(setup.components);
  settings.gameController = std::move(setup.controller);
  settings.joystick = std::move(setup.joystick);
  settings.map = std::move(setup.map);
  return std::make_unique<mapforge::RPGGame>(std::move(settings));
}

std::shared_ptr<spritecore::Sprite> solidSprite(QColor color, int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(color);
  return spritecore::Sprite::fromImage(image);
}

QImage renderGame(mapforge::RPGGame& game, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  game.render(painter);
  return image;
}

}  // namespace fixtures
