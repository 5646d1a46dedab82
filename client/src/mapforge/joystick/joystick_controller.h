#pragma once

#include <memory>
#include <vector>

#include "mapforge/base/has_game_ref.h"
#include "mapforge/base/pointer_event.h"
#include "mapforge/joystick/joystick_listener.h"
#include "spritecore/component.h"

namespace mapforge {

// A screen-fixed pointer detector on top of everything; it draws nothing.
class JoystickController : public spritecore::Component, public HasGameRef, public PointerDetector {
 public:
  int priority() const override { return 100; }
  bool isScreenFixed() const override { return true; }
  void render(QPainter&) override {}
  double secondsUntilChange() const override { return spritecore::staysStill; }

  std::vector<std::shared_ptr<JoystickListener>> listeners;
};

}  // namespace mapforge
