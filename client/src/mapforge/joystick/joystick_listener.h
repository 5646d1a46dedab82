#pragma once

namespace mapforge {

// Hears joystick moves and actions. No joystick event is sent in this system.
class JoystickListener {
 public:
  virtual ~JoystickListener() = default;
  virtual void joystickChangeDirectional(double angle, double intensity) {
    (void)angle;
    (void)intensity;
  }
  virtual void joystickAction(int action) { (void)action; }
};

}  // namespace mapforge
