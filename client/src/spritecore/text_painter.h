#pragma once

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QStaticText>
#include <QString>

class QPainter;

namespace spritecore {

// One laid-out span of text: one font, one colour, left to right, no width limit.
class TextPainter {
 public:
  TextPainter(const QString& text, const QFont& font, const QColor& color);

  QSizeF size() const { return m_size; }
  double width() const { return m_size.width(); }
  double height() const { return m_size.height(); }
  const QString& text() const { return m_text; }
  QColor color() const { return m_color; }
  void paint(QPainter& canvas, const QPointF& topLeft) const;

 private:
  QString m_text;
  QFont m_font;
  QColor m_color;
  QStaticText m_staticText;
  QSizeF m_size;
};

}  // namespace spritecore
