#pragma once

#include "mapforge/objects/rotation_body.h"
#include "mapforge/player/player.h"

namespace mapforge {

// A player drawn as one still sprite, with a facing angle and an identifier.
class RotationPlayer : public RotationBody<Player> {
 public:
  using RotationBody::RotationBody;
};

}  // namespace mapforge
