/*
 * Implements a widget that draws text fitted by TextFit into its own width and height, with line
 * boxes 1.2 font sizes tall. lines() and paintEvent run the same fit, so lines() returns what
 * paintEvent draws at the current size. For justified text, paragraphEnds finds which fitted lines
 * close a paragraph, and only the other lines are stretched by widening their word spacing.
 */
#include "widgets/kit/fitted_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "helper/theme.h"

FittedText::FittedText(const QString& text, QFont font, int largest, int smallest, int maxLines,
                       const QString& objectName, QWidget* parent)
    : QWidget(parent),
      m_text(text),
      m_font(std::move(font)),
      m_largest(largest),
      m_smallest(smallest),
      m_maxLines(maxLines),
      m_colour(Theme::color(Theme::accent)) {
  setObjectName(objectName);
  setMinimumHeight(smallest + 4);
}

int FittedText::widthAt(int pixelSize) const {
  QFont font = m_font;
  font.setPixelSize(pixelSize);
  // The width is rounded up and one pixel is added, so the whole text fits at that size on one
  // line.
  return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(m_text))) + 1;
}

QSize FittedText::sizeHint() const {
  // When m_whole is set, the hint asks for one unbroken line at the largest size, and the minimum
  // hint asks for one line at the smallest size.
  return m_whole ? QSize(widthAt(m_largest), minimumHeight()) : QWidget::sizeHint();
}

QSize FittedText::minimumSizeHint() const {
  return m_whole ? QSize(widthAt(m_smallest), minimumHeight()) : QWidget::minimumSizeHint();
}

QStringList FittedText::lines() const {
  // Dividing the height by 1.2 turns it into a font-size budget that matches the 1.2 line height
  // used when painting.
  return TextFit::fit(m_text, m_font, m_largest, m_smallest, width(), m_maxLines, height() / 1.2, m_cut).lines;
}

namespace {

// Which of `lines` (cut from `text` in order) end a paragraph: the last, and
// each one a line break follows.
QList<bool> paragraphEnds(const QString& text, const QStringList& lines) {
  QList<bool> ends;
  qsizetype cursor = 0;
  for (const QString& line : lines) {
    // Searching from the cursor keeps the lines in order; a line that cannot be found, because
    // fitting altered it, is counted as a paragraph end.
    const qsizetype at = text.indexOf(line, cursor);
    if (at < 0) {
      ends << true;
      continue;
    }
    cursor = at + line.size();
    qsizetype next = cursor;
    while (next < text.size() && text.at(next) == QLatin1Char(' ')) ++next;
    ends << (next >= text.size() || text.at(next) == QLatin1Char('\n'));
  }
  // The last line is never justified, even when text remains after it.
  if (!ends.isEmpty()) ends.last() = true;
  return ends;
}

// `line` from the left edge of `box`, its spaces widened to fill the box.
void drawJustified(QPainter& painter, const QString& line, const QRectF& box) {
  QFont font = painter.font();
  const qreal room = box.width() - QFontMetricsF(font).horizontalAdvance(line);
  const qsizetype spaces = line.count(QLatin1Char(' '));
  // Spreads the spare width evenly: 30 px of spare width over 3 spaces adds 10 px to each space. A
  // line with no spaces, or with no spare width, is drawn as it is.
  if (spaces > 0 && room > 0) font.setWordSpacing(room / spaces);
  // save and restore keep the widened word spacing from reaching the next line.
  painter.save();
  painter.setFont(font);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, line);
  painter.restore();
}

}  // namespace

void FittedText::paintEvent(QPaintEvent*) {
  const TextFit::Fitted fitted =
      TextFit::fit(m_text, m_font, m_largest, m_smallest, width(), m_maxLines, height() / 1.2, m_cut);
  QPainter painter(this);
  painter.setFont(fitted.font);
  painter.setPen(m_colour);
  const qreal lineHeight = fitted.font.pixelSize() * 1.2;
  const bool justify = (m_alignment & Qt::AlignHorizontal_Mask) == Qt::AlignJustify;
  const QList<bool> ends = justify ? paragraphEnds(m_text, fitted.lines) : QList<bool>();
  for (int i = 0; i < fitted.lines.size(); ++i) {
    const QRectF box(0, i * lineHeight, width(), lineHeight);
    // Lines that end a paragraph stay left-aligned instead of being stretched.
    if (justify && !ends.at(i)) {
      drawJustified(painter, fitted.lines[i], box);
    } else {
      painter.drawText(box, (justify ? Qt::AlignLeft : m_alignment) | Qt::AlignVCenter, fitted.lines[i]);
    }
  }
}
