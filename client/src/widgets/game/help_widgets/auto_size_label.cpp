/*
 * Draws plain text at the largest pixel size that fits within a set number of lines at the label's
 * current width. It tries sizes from the font's own size down to a minimum. `fit` picks the size
 * and the lines and caches them by width; `paintEvent`, `chosenPixelSize` and `shownLines` each
 * call it before reading. When even the minimum size does not fit, the last line is cut with an
 * ellipsis.
 */
#include "widgets/game/help_widgets/auto_size_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

namespace {

// The text's lines at `width` in `font`, wrapped at words (and inside a
// word wider than the width).
QStringList wrap(const QString& text, const QFont& font, int width) {
  QString shown = text;
  // Turning newlines into line separators makes QTextLayout break the line there.
  shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(shown, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width is at least 1, so a zero-width label still lays out.
    line.setLineWidth(qMax(1, width));
    lines << shown.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines;
}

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
  // An ignored width lets the layout set the width instead of the text's hint, while the height
  // stays fixed at the hint.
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
  // When the width is the same as last time, the earlier result stands.
  if (width == m_fittedWidth) return;
  m_fittedWidth = width;
  // Example: with max 24, min 14 and two lines, it tries 24, then 23 and so on, and stops at the
  // first size whose wrap needs at most two lines.
  for (int size = m_maxPixelSize; size >= m_minPixelSize; --size) {
    const QStringList lines = wrap(text(), fontOf(size), width);
    if (lines.size() <= m_maxLines) {
      m_pixelSize = size;
      m_lines = lines;
      return;
    }
  }
  m_pixelSize = m_minPixelSize;
  const QFont smallest = fontOf(m_minPixelSize);
  // When no size fits, it takes the lines wrapped at the minimum size, cut down to `m_maxLines`.
  QStringList lines = wrap(text(), smallest, width).mid(0, m_maxLines);
  // The last line takes everything left over, cut with an ellipsis.
  QString rest = text().simplified();
  // Drops each earlier line's length from the front of the simplified text, so what remains starts
  // where the last shown line starts.
  for (int i = 0; i + 1 < lines.size(); ++i) rest = rest.mid(lines.at(i).size()).trimmed();
  lines.last() = QFontMetrics(smallest).elidedText(rest, Qt::ElideRight, qMax(1, width));
  m_lines = lines;
}

QSize AutoSizeLabel::sizeHint() const {
  const QFontMetrics metrics(fontOf(m_maxPixelSize));
  // The width of one line at the largest size, and the height of `m_maxLines` steps. Steps round
  // 1.25 sizes up: 20 px gives (20*5+3)/4 = 25, so 2 lines give 50.
  return QSize(metrics.horizontalAdvance(text()), lineStep(m_maxPixelSize) * m_maxLines);
}

void AutoSizeLabel::paintEvent(QPaintEvent*) {
  fit();
  QPainter painter(this);
  painter.setFont(fontOf(m_pixelSize));
  painter.setPen(palette().color(QPalette::WindowText));
  const int step = lineStep(m_pixelSize);
  const int blockHeight = step * static_cast<int>(m_lines.size());
  // The block of lines is centred vertically, and only its horizontal alignment comes from the
  // label.
  int y = (height() - blockHeight) / 2;
  const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
  for (const QString& line : m_lines) {
    painter.drawText(QRect(0, y, width(), step), static_cast<int>(horizontal | Qt::AlignVCenter | Qt::TextDontClip),
                     line);
    y += step;
  }
}
