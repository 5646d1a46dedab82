#pragma once

#include "spritecore/paint.h"

namespace mapforge {

// The one paint every map tile is drawn with: anti-aliasing off.
class MapPaint {
 public:
  static const spritecore::Paint& instance() {
    static const spritecore::Paint paint{Qt::white, false};
    return paint;
  }
};

}  // namespace mapforge
