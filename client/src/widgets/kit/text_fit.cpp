#include "widgets/kit/text_fit.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace TextFit {

namespace {

// The lines of `text` in `font` at `width`, at most `maxLines`, the last cut
// when more would follow; `fits` tells whether nothing was cut.
QStringList linesOf(const QString& text, const QFont& font, qreal width, int maxLines, bool* fits) {
  if (!text.contains(QChar::LineSeparator) && QFontMetricsF(font).horizontalAdvance(text) <= width) {
    *fits = true;
    return {text};
  }
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  *fits = lines.size() <= maxLines;
  if (!*fits) {
    const QString rest = QStringList(lines.mid(maxLines - 1)).join(QLatin1Char(' '));
    lines = lines.mid(0, maxLines - 1);
    lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
  }
  return lines;
}

}  // namespace

Fitted fit(const QString& text, QFont font, int largest, int smallest, qreal width, int maxLines, qreal height) {
  QString shown = text;
  shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
  Fitted fitted;
  for (int size = largest; size >= smallest; --size) {
    font.setPixelSize(size);
    bool fits = false;
    fitted.lines = linesOf(shown, font, width, maxLines, &fits);
    fitted.font = font;
    if (fits && fitted.lines.size() * size <= height) break;
  }
  return fitted;
}

}  // namespace TextFit
