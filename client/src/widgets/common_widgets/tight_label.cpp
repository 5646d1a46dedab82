/*
 * Wraps the text with QTextLayout at the widget's width and sets the lines one pixel size apart
 * instead of at the font's line spacing. lines gives the trimmed wrapped lines, heightForWidth
 * turns their count into a height, and paintEvent draws each line centred horizontally, with the
 * whole block centred vertically in that height.
 */
#include "widgets/common_widgets/tight_label.h"

#include <QPainter>
#include <QTextLayout>

TightLabel::TightLabel(const QString& text, const QFont& font, const QColor& colour, const QString& objectName,
                       QWidget* parent)
    : QWidget(parent), m_text(text), m_colour(colour) {
  setObjectName(objectName);
  setFont(font);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

QStringList TightLabel::lines(int width) const {
  QStringList result;
  QTextLayout layout(m_text, font());
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // Clamped to 1 so a zero or negative width still yields lines.
    line.setLineWidth(qMax(1, width));
    result << m_text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return result;
}

int TightLabel::heightForWidth(int width) const {
  // The pixel size serves as line height when the font is set in pixels. E.g. pixel size 20, three
  // lines, ascent 18, descent 5: 20*2 + 18 + 5/2 = 60; an empty text counts as one line.
  const int lineHeight = font().pixelSize() > 0 ? font().pixelSize() : QFontMetrics(font()).height();
  const QFontMetrics metrics(font());
  // The last line keeps room for its descent.
  return lineHeight * static_cast<int>(qMax<qsizetype>(1, lines(width).size()) - 1) + metrics.ascent() +
         metrics.descent() / 2;
}

QSize TightLabel::sizeHint() const {
  // Asks for the whole text on one line, so the hinted height is one line's.
  const int width = QFontMetrics(font()).horizontalAdvance(m_text);
  return QSize(width, heightForWidth(width));
}

void TightLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(m_colour);
  painter.setFont(font());
  const QFontMetrics metrics(font());
  const int lineHeight = font().pixelSize() > 0 ? font().pixelSize() : metrics.height();
  const QStringList shown = lines(width());
  const int total = heightForWidth(width());
  // The first baseline sits one ascent below the top of the centred block; each line is then
  // centred on its own advance.
  int baseline = (height() - total) / 2 + metrics.ascent();
  for (const QString& line : shown) {
    painter.drawText((width() - metrics.horizontalAdvance(line)) / 2, baseline, line);
    baseline += lineHeight;
  }
}
