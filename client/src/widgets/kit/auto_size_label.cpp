/*
 * Implements a label that picks its own font size. fit() asks TextFit for the largest size,
 * between the font's pixel size and the minimum, at which the text fits the width in the allowed
 * number of lines, and caches that result for the width. Painting, chosenPixelSize and shownLines
 * all call fit first, so the cache is refreshed lazily after a resize, while sizeHint always
 * reports the largest size.
 */
#include "widgets/kit/auto_size_label.h"

#include <QFontMetrics>
#include <QPainter>

#include <limits>

#include "widgets/kit/text_fit.h"

namespace {

// Lines stand 1.25 font sizes apart: the font's own spacing is far looser.
int lineStep(int pixelSize) { return (pixelSize * 5 + 3) / 4; }

}  // namespace

AutoSizeLabel::AutoSizeLabel(const QString& text, const QFont& font, int minPixelSize, int maxLines, QRgb colour,
                             const QString& objectName, QWidget* parent)
    : QLabel(parent),
      m_maxPixelSize(font.pixelSize() > 0 ? font.pixelSize() : 12),
      m_minPixelSize(qMin(minPixelSize, m_maxPixelSize)),
      m_maxLines(qMax(1, maxLines)),
      m_pixelSize(m_maxPixelSize) {
  setObjectName(objectName);
  setTextFormat(Qt::PlainText);
  setText(text);
  setFont(font);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgba(colour));
  setPalette(palette);
  // An ignored width lets the layout shrink the label below its text width, which is why fitting
  // is needed; a fixed height keeps the label at the height of sizeHint.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

int AutoSizeLabel::chosenPixelSize() const {
  fit();
  return m_pixelSize;
}

QStringList AutoSizeLabel::shownLines() const {
  fit();
  return m_lines;
}

QFont AutoSizeLabel::fontOf(int pixelSize) const {
  QFont sized = font();
  sized.setPixelSize(pixelSize);
  return sized;
}

void AutoSizeLabel::fit() const {
  const int width = this->width();
  // Width is the only key of the cache, so a fit is redone only after a resize.
  if (width == m_fittedWidth) return;
  m_fittedWidth = width;
  // Only the number of lines limits the height here.
  const TextFit::Fitted fitted = TextFit::fit(text(), font(), m_maxPixelSize, m_minPixelSize, qMax(1, width),
                                              m_maxLines, std::numeric_limits<qreal>::max(), TextFit::Cut::End);
  m_pixelSize = fitted.font.pixelSize();
  m_lines = fitted.lines;
}

QSize AutoSizeLabel::sizeHint() const {
  const QFontMetrics metrics(fontOf(m_maxPixelSize));
  // The width is the text on one line at the largest size, and the height is room for maxLines
  // lines: an 18 px font with 2 lines gives 23 * 2 = 46.
  return QSize(metrics.horizontalAdvance(text()), lineStep(m_maxPixelSize) * m_maxLines);
}

void AutoSizeLabel::paintEvent(QPaintEvent*) {
  fit();
  QPainter painter(this);
  painter.setFont(fontOf(m_pixelSize));
  painter.setPen(palette().color(QPalette::WindowText));
  const int step = lineStep(m_pixelSize);
  const int blockHeight = step * static_cast<int>(m_lines.size());
  // The fitted lines are centred vertically as one block within the label's height.
  int y = (height() - blockHeight) / 2;
  const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
  for (const QString& line : m_lines) {
    // TextDontClip lets glyphs taller than the step spill past their rect instead of being cut
    // off.
    painter.drawText(QRect(0, y, width(), step), static_cast<int>(horizontal | Qt::AlignVCenter | Qt::TextDontClip),
                     line);
    y += step;
  }
}
