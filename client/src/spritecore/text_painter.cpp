/*
 * Prepares one text's static layout in its font once and measures it, so each paint only sets the
 * font and pen and draws the cached layout.
 */
#include "spritecore/text_painter.h"

#include <QFontMetricsF>
#include <QPainter>

namespace spritecore {

TextPainter::TextPainter(const QString& text, const QFont& font, const QColor& color)
    : m_text(text), m_font(font), m_color(color), m_staticText(text) {
  m_staticText.setTextFormat(Qt::PlainText);
  m_staticText.setPerformanceHint(QStaticText::AggressiveCaching);
  m_staticText.prepare(QTransform(), m_font);
  const QFontMetricsF metrics(m_font);
  // Height is the font's line height whatever glyphs the text has, and width is the advance of the
  // whole string.
  m_size = QSizeF(metrics.horizontalAdvance(text), metrics.height());
}

void TextPainter::paint(QPainter& canvas, const QPointF& topLeft) const {
  // Saving and restoring keeps this font and pen from staying on the caller's canvas.
  canvas.save();
  canvas.setFont(m_font);
  canvas.setPen(m_color);
  canvas.drawStaticText(topLeft, m_staticText);
  canvas.restore();
}

}  // namespace spritecore
