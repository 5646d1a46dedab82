#pragma once

#include <QString>

#include "spritecore/position.h"

namespace mapforge {

// One named map point: a position in scaled map pixels and the object's type.
struct AnchorPoint {
  spritecore::Position position;
  QString type;
};

}  // namespace mapforge
