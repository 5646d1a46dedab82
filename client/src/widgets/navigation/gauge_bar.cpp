/*
 * Draws a rounded progress bar whose fill moves smoothly to each new share. `setValue` clamps the
 * share, stores the text and colour, and when the clamped share differs from `m_target` restarts
 * `m_animation` from the share shown now. Each animation step writes `m_shown` and repaints, and
 * `paintEvent` fills `m_shown` of the width.
 */
#include "widgets/navigation/gauge_bar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "helper/app_fonts.h"

GaugeBar::GaugeBar(const QString& objectName, QWidget* parent) : QWidget(parent) {
  setObjectName(objectName);
  setFixedHeight(barHeight);
  // 2500 ms for every change, however large.
  m_animation.setDuration(2500);
  connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    m_shown = value.toDouble();
    update();
  });
}

void GaugeBar::setValue(double share, const QString& text, bool green) {
  const double clamped = std::clamp(share, 0.0, 1.0);
  m_text = text;
  m_green = green;
  // The same share does not restart the animation, but new text or colour is still drawn through
  // `update`.
  if (clamped != m_target) {
    m_target = clamped;
    m_animation.stop();
    // Starting from `m_shown`, not the old target, lets a change that comes mid-animation go on
    // from where the bar is.
    m_animation.setStartValue(m_shown);
    m_animation.setEndValue(clamped);
    m_animation.start();
  }
  update();
}

void GaugeBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Inset by half a pixel so the 1 px outline falls on whole pixels.
  const QRectF whole(0.5, 0.5, width() - 1.0, height() - 1.0);
  const double radius = whole.height() / 2.0;
  painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
  painter.setBrush(QColor(0, 40, 50, 150));
  painter.drawRoundedRect(whole, radius, radius);
  if (m_shown > 0.0) {
    QPainterPath clip;
    clip.addRoundedRect(whole, radius, radius);
    // The clip makes the fill's ends follow the rounded corners.
    painter.setClipPath(clip);
    QLinearGradient fill(whole.topLeft(), whole.topRight());
    fill.setColorAt(0.0, m_green ? QColor(0xFF8BE38Bu) : QColor(0xFF7FD3FFu));
    fill.setColorAt(1.0, m_green ? QColor(0xFF1E9E3Cu) : QColor(0xFF1E6FD9u));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // Example: a 200 px wide bar at `m_shown` 0.25 fills 199 * 0.25 = 49.75 px.
    painter.drawRect(QRectF(whole.left(), whole.top(), whole.width() * m_shown, whole.height()));
    painter.setClipping(false);
  }
  painter.setPen(Qt::white);
  painter.setFont(AppFonts::font(AppFonts::baloo, 11, QFont::Bold));
  painter.drawText(rect(), Qt::AlignCenter, m_text);
}
