#pragma once

#include "mapforge/base/game_component.h"

namespace mapforge {

// The lighting layer: always present, draws nothing in this system.
class LightingComponent : public GameComponent {
 public:
  int priority() const override { return 80; }
  bool isScreenFixed() const override { return true; }
  void update(double) override {}
  void render(QPainter&) override {}
  double secondsUntilChange() const override { return spritecore::staysStill; }
};

}  // namespace mapforge
