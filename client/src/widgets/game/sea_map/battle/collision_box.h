#pragma once

#include <QString>

#include <memory>

#include "mapforge/decoration/game_decoration.h"
#include "spritecore/position.h"

// An invisible wall round a fight: a 1 x 1 decoration of "game/magic_pixel.png"
// at `position` whose collision box is `height` x `width`, so that a shot
// that misses its target ends on it. `id` ("wall_" + the fight key) lets the
// battle's end take the walls away with its boats.
std::shared_ptr<mapforge::GameDecoration> makeCollisionBox(double height, double width,
                                                           const spritecore::Position& position, const QString& id);
