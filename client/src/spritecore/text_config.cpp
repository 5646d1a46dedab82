/*
 * Lays out a text in this style on demand and keeps the painter in a cache of 10 entries. Copies
 * of a config share that cache through the shared pointer, so a text repeated by any copy reuses
 * one painter.
 */
#include "spritecore/text_config.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace spritecore {

TextConfig::TextConfig(double fontSize, QColor color, QString fontFamily)
    : m_fontSize(fontSize), m_color(color), m_fontFamily(std::move(fontFamily)), m_cache(std::make_shared<Cache>(10)) {}

std::shared_ptr<const TextPainter> TextConfig::toTextPainter(const QString& text) const {
  if (auto cached = m_cache->getValue(text)) return *cached;
  QFont font(m_fontFamily);
  // A NaN or infinite size falls back to 1; any other size is clamped to 1..4096 and rounded, so
  // 12.6 gives a pixel size of 13.
  const double size = std::isfinite(m_fontSize) ? m_fontSize : 1.0;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::clamp(size, 1.0, 4096.0)))));
  auto painter = std::make_shared<const TextPainter>(text, font, m_color);
  m_cache->setValue(text, painter);
  return painter;
}

void TextConfig::render(QPainter& canvas, const QString& text, const QPointF& position) const {
  toTextPainter(text)->paint(canvas, position);
}

TextConfig TextConfig::withColor(QColor color) const { return TextConfig(m_fontSize, color, m_fontFamily); }

}  // namespace spritecore
