/*
 * Puts the damage number above an object as a floating text component.
 */
#include "mapforge/enemy/enemy_extensions.h"

#include <cmath>

#include "mapforge/base/game_component.h"
#include "mapforge/base/rpg_game.h"
#include "mapforge/objects/text_damage_component.h"

namespace mapforge {

void showDamage(GameComponent& object, double damage, const spritecore::TextConfig& config) {
  // Nothing is shown without a game, without a rectangle, or for NaN or infinite damage.
  if (!object.gameRef || !object.rect || !std::isfinite(damage)) return;
  // The clamp keeps the cast to long long in range. 12.7 shows "12" and −3.9 shows "−3".
  const QString text = QString::number(static_cast<long long>(std::trunc(std::clamp(damage, -1e18, 1e18))));
  const spritecore::Position position(object.rect->center().x(), object.rect->top());
  object.gameRef->addLater(std::make_shared<TextDamageComponent>(text, position, config));
}

}  // namespace mapforge
