/*
 * Gets its laid-out painter from the style once, when built, and takes its size from it; render
 * paints that painter at the origin of the canvas the base class prepared.
 */
#include "spritecore/text_component.h"

#include <QPainter>

#include <cmath>

namespace spritecore {

TextComponent::TextComponent(QString text, TextConfig config) : m_text(std::move(text)), m_config(std::move(config)) {
  m_painter = m_config.toTextPainter(m_text);
  const QSizeF box = boxSizeFor(m_painter->size());
  width = box.width();
  height = box.height();
}

void TextComponent::render(QPainter& canvas) {
  canvas.save();
  prepareCanvas(canvas);
  m_painter->paint(canvas, QPointF(0, 0));
  canvas.restore();
}

QSizeF TextComponent::boxSizeFor(const QSizeF& laidOut) {
  // Each side rounds up separately, so a laid-out size of 10.2 x 14.0 gives a box of 11 x 14.
  return {std::ceil(laidOut.width()), std::ceil(laidOut.height())};
}

}  // namespace spritecore
