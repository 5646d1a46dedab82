#pragma once

#include <QImage>

namespace spritecore {

// How a picture is turned, in the terms of Tiled's three flip flags. The
// diagonal flip transposes the picture over its top-left/bottom-right diagonal
// (swapping x and y) and comes first; the horizontal and vertical mirrors follow.
struct ImageFlip {
  bool horizontal = false;
  bool vertical = false;
  bool diagonal = false;

  bool any() const { return horizontal || vertical || diagonal; }
  bool operator==(const ImageFlip&) const = default;
};

// `image` turned as `flip` says; a diagonal flip swaps its width and height.
QImage flipImage(QImage image, ImageFlip flip);

}  // namespace spritecore
