#pragma once

#include "mapforge/enemy/enemy.h"
#include "mapforge/objects/rotation_body.h"

namespace mapforge {

// An enemy drawn as one still sprite, with a facing angle and an identifier.
class RotationEnemy : public RotationBody<Enemy> {
 public:
  using RotationBody::RotationBody;
};

}  // namespace mapforge
