#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Auto-sized text for painted cards: the largest font size at which a text
// fits a box in a few lines, down to a smallest size at which the last line
// is cut with an ellipsis. Lines wrap at word boundaries, and anywhere inside
// a word wider than the box; a newline in the text starts a new line.
namespace TextFit {

// Where a text that still does not fit is cut. A name is cut in its middle,
// so that what tells two names apart ("Cannon Mk1", "Cannon Mk2") and a
// number at its end stay in view; prose is cut at its end.
enum class Cut { Middle, End };

struct Fitted {
  QStringList lines;
  QFont font;
};

// `font` at pixel sizes from `largest` down to `smallest`: the first at which
// `text` takes at most `maxLines` lines of `width` whose height (one pixel
// size each) stays within `height`. `kept` (a count such as " (3)") follows
// the text and is never cut: a cut leaves room for it at the end of the last
// line.
Fitted fit(const QString& text, QFont font, int largest, int smallest, qreal width, int maxLines, qreal height,
           Cut cut = Cut::Middle, const QString& kept = QString());

}  // namespace TextFit
