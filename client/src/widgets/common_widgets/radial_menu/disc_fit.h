#pragma once

#include <QWidget>

// Fits what a menu's centre disc shows into its circle. The texts of
// `content` (its TightLabels) keep their size while they can and wrap each
// line of their text at most once; else they shrink a step at a time, to
// no less than 9 px (where they wrap as often as they must), until the
// block they make with the pictures, centred,
// stands wholly inside the circle of `diameter` less `margin` all round. The
// content is then given that block's size, its layout filling it (without
// an alignment of its own). Content without such texts (a painted card, a
// price list) is left as it is.
namespace DiscFit {

inline constexpr int smallestPixelSize = 9;

// The scale the texts were given: 1 when they fitted at their own size.
double fit(QWidget* content, int diameter, int margin = 4);

}  // namespace DiscFit
