#include "widgets/kit/fitted_text.h"

#include <QPainter>

#include "helper/theme.h"
#include "widgets/kit/text_fit.h"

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

QStringList FittedText::lines() const {
  return TextFit::fit(m_text, m_font, m_largest, m_smallest, width(), m_maxLines, height() / 1.2).lines;
}

void FittedText::paintEvent(QPaintEvent*) {
  const TextFit::Fitted fitted =
      TextFit::fit(m_text, m_font, m_largest, m_smallest, width(), m_maxLines, height() / 1.2);
  QPainter painter(this);
  painter.setFont(fitted.font);
  painter.setPen(m_colour);
  const qreal lineHeight = fitted.font.pixelSize() * 1.2;
  for (int i = 0; i < fitted.lines.size(); ++i) {
    painter.drawText(QRectF(0, i * lineHeight, width(), lineHeight), m_alignment | Qt::AlignVCenter, fitted.lines[i]);
  }
}
