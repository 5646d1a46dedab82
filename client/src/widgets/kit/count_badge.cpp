/*
 * Draws a small red pill-shaped count label that lets mouse clicks pass through, resizes and
 * rounds itself for each new text, and remembers the corner it was placed at.
 */
#include "widgets/kit/count_badge.h"

#include "helper/app_fonts.h"

CountBadge::CountBadge(const QString& objectName, QWidget* parent) : QLabel(parent) {
  setObjectName(objectName);
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setFont(AppFonts::font(AppFonts::openSans, 10, QFont::Bold));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void CountBadge::setCount(const QString& text) {
  setText(text);
  const int height = QFontMetrics(font()).height() + 6;
  // The width is never less than the height, so a one-digit count is a circle, and the radius of
  // half the height rounds the ends.
  const int width = qMax(height, QFontMetrics(font()).horizontalAdvance(text) + 12);
  setFixedSize(width, height);
  setStyleSheet(QStringLiteral("QLabel { background: #E53935; color: white; border-radius: %1px; }").arg(height / 2));
  setVisible(!text.isEmpty());
  // Placing it again after the resize keeps the top-right corner in place as the width changes.
  if (!m_corner.isNull()) placeAt(m_corner);
  raise();
}

void CountBadge::placeAt(QPoint corner) {
  m_corner = corner;
  move(corner.x() - width(), corner.y());
}
