#pragma once

#include <QColor>
#include <QString>

#include <memory>

#include "spritecore/memory_cache.h"
#include "spritecore/text_painter.h"

class QPainter;

namespace spritecore {

// A text style (size, colour, family) with its own cache of the last 10 texts
// laid out in it, so a repeated damage number or badge is not laid out again.
class TextConfig {
 public:
  explicit TextConfig(double fontSize, QColor color = Qt::black, QString fontFamily = QStringLiteral("Arial"));

  double fontSize() const { return m_fontSize; }
  QColor color() const { return m_color; }
  const QString& fontFamily() const { return m_fontFamily; }

  std::shared_ptr<const TextPainter> toTextPainter(const QString& text) const;
  void render(QPainter& canvas, const QString& text, const QPointF& position) const;
  // The same size and family in another colour, with an empty cache of its own.
  TextConfig withColor(QColor color) const;
  // How many laid-out texts the cache holds now.
  std::size_t cachedTexts() const { return m_cache->size(); }
  bool isCached(const QString& text) const { return m_cache->containsKey(text); }

 private:
  using Cache = MemoryCache<QString, std::shared_ptr<const TextPainter>>;

  double m_fontSize;
  QColor m_color;
  QString m_fontFamily;
  std::shared_ptr<Cache> m_cache;
};

}  // namespace spritecore
