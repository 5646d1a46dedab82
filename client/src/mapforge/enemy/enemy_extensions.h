#pragma once

#include "spritecore/text_config.h"

namespace mapforge {

class GameComponent;

// Shows `damage`, its fraction dropped, as a damage text at the top centre of
// the object's rectangle; it joins the game at the next update.
void showDamage(GameComponent& object, double damage, const spritecore::TextConfig& config);

}  // namespace mapforge
