#pragma once

#include "mapforge/joystick/joystick_listener.h"

namespace mapforge {

// The listener every game appends to its joystick; it never acts.
class MapExplorer : public JoystickListener {};

}  // namespace mapforge
