/*
 * Lays a label's plain text out with QTextLayout at a fixed line pitch and paints it itself; one
 * layout routine serves the line count, the widest line, heightForWidth and painting, so the
 * height the label asks for matches what it draws. HeaderLabel tries its font at falling pixel
 * sizes until every paragraph fits its width on one line.
 */
#include "widgets/kit/tight_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

TightLabel::TightLabel(const QString& text, const QFont& font, const QColor& colour, const QString& objectName,
                       QWidget* parent)
    : QLabel(parent) {
  setObjectName(objectName);
  setTextFormat(Qt::PlainText);
  setText(text);
  setFont(font);
  setAlignment(Qt::AlignCenter);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, colour);
  setPalette(palette);
  // Vertically the label may grow but never goes below its size hint.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

void TightLabel::setLineHeight(qreal factor) {
  m_lineHeight = factor;
  // The pitch changes heightForWidth, so the layout has to ask again.
  updateGeometry();
  update();
}

int TightLabel::lineHeight() const {
  const QFontMetrics metrics(font());
  // A factor of zero or below gives the font's own line spacing.
  if (m_lineHeight <= 0) return metrics.lineSpacing();
  // A font set in points has no pixel size (-1), so the font's height stands in; pixel size 20 at
  // factor 1.2 gives a pitch of 24.
  const int size = font().pixelSize() > 0 ? font().pixelSize() : metrics.height();
  return qMax(1, static_cast<int>(std::lround(size * m_lineHeight)));
}

int TightLabel::layOut(QTextLayout& layout, int width) const {
  QString shown = text();
  // A newline becomes a line separator, so it breaks the line inside one paragraph and alignment
  // and pitch stay the same.
  shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
  layout.setText(shown);
  layout.setFont(font());
  // Only the horizontal part goes to the layout; paintEvent places the block vertically.
  QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  const int pitch = lineHeight();
  int count = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // A width below 1 is taken as 1 px.
    line.setLineWidth(qMax(1, width));
    line.setPosition(QPointF(0, count * pitch));
    ++count;
  }
  layout.endLayout();
  // Empty text still counts as one line, so the label never asks for less than one line's height.
  return qMax(1, count);
}

int TightLabel::lineCount(int width) const {
  QTextLayout layout;
  return layOut(layout, width);
}

qreal TightLabel::widestLine(int width) const {
  QTextLayout layout;
  const int count = layOut(layout, width);
  qreal widest = 0;
  // The count is bounded by the layout's own lines too, since an empty text reports one line where
  // the layout has none.
  for (int i = 0; i < count && i < layout.lineCount(); ++i) widest = qMax(widest, layout.lineAt(i).naturalTextWidth());
  return widest;
}

// Three lines at pitch 20 with ascent 18 and descent 5 give 20 × 2 + 18 + 2 = 60.
int TightLabel::heightForWidth(int width) const {
  const QFontMetrics metrics(font());
  // The last line keeps room for its descent.
  return lineHeight() * (lineCount(width) - 1) + metrics.ascent() + metrics.descent() / 2;
}

QSize TightLabel::sizeHint() const {
  int width = 0;
  const QFontMetrics metrics(font());
  // The hint's width is that of the widest paragraph unwrapped, its height that of the text at
  // that width.
  for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
    width = qMax(width, metrics.horizontalAdvance(paragraph));
  }
  return QSize(width, heightForWidth(width));
}

void TightLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  QTextLayout layout;
  layOut(layout, width());
  const int total = heightForWidth(width());
  // Centred by default: a 100 px label with 60 px of text starts it at 20; top or bottom alignment
  // overrides this.
  int top = (height() - total) / 2;
  if (alignment() & Qt::AlignTop) top = 0;
  if (alignment() & Qt::AlignBottom) top = height() - total;
  layout.draw(&painter, QPointF(0, top));
}

HeaderLabel::HeaderLabel(const QString& text, const QFont& font, const QColor& colour, const QString& objectName,
                         QWidget* parent)
    : TightLabel(text, font, colour, objectName, parent), m_basePixelSize(font.pixelSize()) {}

void HeaderLabel::resizeEvent(QResizeEvent* event) {
  TightLabel::resizeEvent(event);
  fitToWidth();
}

void HeaderLabel::changeEvent(QEvent* event) {
  // m_fitting tells the label's own shrinking apart from a font set from outside, which becomes
  // the new base size.
  if (event->type() == QEvent::FontChange && !m_fitting) {
    m_basePixelSize = font().pixelSize();
    fitToWidth();
  }
  TightLabel::changeEvent(event);
}

void HeaderLabel::fitToWidth() {
  // Nothing to fit before the label has a width, or with a font that has no pixel size.
  if (width() <= 0 || m_basePixelSize <= 0) return;
  QFont fitted = font();
  // A base of 30 px gives a smallest try of ceil(21.0) = 21 px.
  const int smallest = static_cast<int>(std::ceil(m_basePixelSize * smallestShare));
  // When no size fits, the base size stays and the text wraps.
  int chosen = m_basePixelSize;
  for (int size = m_basePixelSize; size >= smallest; --size) {
    fitted.setPixelSize(size);
    const QFontMetricsF metrics(fitted);
    bool fits = true;
    for (const QString& line : text().split(QLatin1Char('\n')))
      fits = fits && metrics.horizontalAdvance(line) <= width();
    if (fits) {
      chosen = size;
      break;
    }
  }
  // An unchanged size skips setFont and the change event it sends.
  if (chosen == font().pixelSize()) return;
  fitted.setPixelSize(chosen);
  m_fitting = true;
  setFont(fitted);
  m_fitting = false;
}
