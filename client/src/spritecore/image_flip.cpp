#include "spritecore/image_flip.h"

#include <QTransform>

namespace spritecore {

QImage flipImage(QImage image, ImageFlip flip) {
  bool mirrorX = flip.horizontal;
  if (flip.diagonal) {
    // The transpose (x, y) → (y, x) is a quarter turn clockwise, (x, y) → (h − 1 − y, x),
    // followed by a left-right mirror; that mirror and a horizontal flip cancel out.
    image = image.transformed(QTransform().rotate(90));
    mirrorX = !mirrorX;
  }
  if (mirrorX || flip.vertical) image.mirror(mirrorX, flip.vertical);
  return image;
}

}  // namespace spritecore
