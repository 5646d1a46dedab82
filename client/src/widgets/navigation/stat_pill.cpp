/*
 * Draws a status pill: a dark rounded body, an icon over its left end, and the value text at the
 * right. `setText` stores the text, colour and alignment and repaints. `paintEvent` draws the text
 * in `valueRect`, at the largest size from 13 down that fits, as `fittedTextSize` chooses.
 */
#include "widgets/navigation/stat_pill.h"

#include <QPainter>

#include "helper/app_fonts.h"
#include "widgets/kit/shell_images.h"

namespace {
inline constexpr int largestText = 13;
inline constexpr int smallestText = 10;
// The body starts halfway under the icon, at 16 px.
inline constexpr int bodyStart = StatPill::iconWidth / 2;
}  // namespace

StatPill::StatPill(const QString& iconPath, int pillWidth, const QString& objectName, QWidget* parent)
    : QWidget(parent), m_icon(ShellImages::image(iconPath)) {
  setObjectName(objectName);
  // Example: a pill width of 80 gives a 96 x 32 widget.
  setFixedSize(bodyStart + pillWidth, pillHeight + 4);
}

void StatPill::setText(const QString& text, const QColor& colour, Qt::Alignment alignment) {
  m_text = text;
  m_colour = colour;
  m_alignment = alignment;
  update();
}

QRect StatPill::valueRect() const {
  // For a 96 px wide pill: x 34, y 2 + (28 - 19) / 2 = 6, width 96 - 32 - 8 = 56, height 19.
  return QRect(iconWidth + 2, 2 + (pillHeight - 19) / 2, width() - iconWidth - 8, 19);
}

int StatPill::fittedTextSize() const {
  // Tries 13, 12 and 11; if none fits, 10 is used even when the text is still wider than the box.
  for (int size = largestText; size > smallestText; --size) {
    if (QFontMetrics(AppFonts::font(AppFonts::baloo, size, QFont::Bold)).horizontalAdvance(m_text) <=
        valueRect().width()) {
      return size;
    }
  }
  return smallestText;
}

void StatPill::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF body(bodyStart, 2, width() - bodyStart - 1, pillHeight);
  painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
  painter.setBrush(QColor(0, 40, 50, 170));
  painter.drawRoundedRect(body, pillHeight / 2.0, pillHeight / 2.0);
  if (!m_icon.isNull()) {
    // The icon is scaled to fit 32 px wide by the widget's height, keeping its shape, and centred
    // vertically.
    const QSize fitted = m_icon.size().scaled(QSize(iconWidth, height()), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(0, (height() - fitted.height()) / 2.0, fitted.width(), fitted.height()), m_icon);
  }
  if (m_text.isEmpty()) return;
  painter.setPen(m_colour);
  painter.setFont(AppFonts::font(AppFonts::baloo, fittedTextSize(), QFont::Bold));
  // Vertical centring is added to whatever alignment was set.
  painter.drawText(valueRect(), static_cast<int>(m_alignment | Qt::AlignVCenter), m_text);
}
