#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Auto-sized text for painted cards: the largest font size at which a text
// fits a box in a few lines, down to a smallest size at which the last line
// is cut with an ellipsis. Lines wrap at word boundaries, and anywhere inside
// a word wider than the box; a newline in the text starts a new line.
namespace TextFit {

struct Fitted {
  QStringList lines;
  QFont font;
};

// `font` at pixel sizes from `largest` down to `smallest`: the first at which
// `text` takes at most `maxLines` lines of `width` whose height (one pixel
// size each) stays within `height`.
Fitted fit(const QString& text, QFont font, int largest, int smallest, qreal width, int maxLines, qreal height);

}  // namespace TextFit
