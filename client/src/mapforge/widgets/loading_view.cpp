/*
 * Paints a black fill and a rotating arc at the set opacity. A 16 ms timer runs only while the
 * widget is shown; each tick turns the arc by 6 degrees and asks for a repaint.
 */
#include "mapforge/widgets/loading_view.h"

#include <QPainter>

namespace mapforge {

LoadingView::LoadingView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("mapLoadingView"));
  m_spin.setInterval(16);
  connect(&m_spin, &QTimer::timeout, this, [this] {
    m_angle = (m_angle + 6) % 360;
    update();
  });
}

void LoadingView::setOpacity(double opacity) {
  m_opacity = opacity;
  update();
}

void LoadingView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setOpacity(m_opacity);
  painter.fillRect(rect(), Qt::black);
  painter.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(0x00, 0x4A, 0x5B).lighter(250), 4);
  pen.setCapStyle(Qt::RoundCap);
  painter.setPen(pen);
  const QRectF circle(width() / 2.0 - 18, height() / 2.0 - 18, 36, 36);
  // Qt arc angles are in sixteenths of a degree; the negated start angle makes the 270-degree arc
  // turn clockwise as m_angle grows.
  painter.drawArc(circle, -m_angle * 16, 270 * 16);
}

void LoadingView::showEvent(QShowEvent*) { m_spin.start(); }

void LoadingView::hideEvent(QHideEvent*) { m_spin.stop(); }

}  // namespace mapforge
