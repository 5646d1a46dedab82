/*
 * Paints the switch: a pill-shaped track filled with the theme's green when checked or a fixed
 * colour otherwise, and a white knob at the right end when checked, at the left when not.
 */
#include "widgets/kit/switch_button.h"

#include <QPainter>

#include "helper/theme.h"

SwitchButton::SwitchButton(const QString& objectName, QWidget* parent) : QCheckBox(parent) {
  setObjectName(objectName);
  setCursor(Qt::PointingHandCursor);
  setFixedSize(sizeHint());
}

void SwitchButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track(1, 3, width() - 2, height() - 6);
  painter.setPen(Qt::NoPen);
  painter.setBrush(isChecked() ? Theme::color(Theme::green) : QColor(0xFF6B8A91u));
  painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
  // The knob is 2 px shorter than the widget: at 44×24 it is 22 px round and, when checked, starts
  // at x = 44 − 22 − 1 = 21, 1 px in from the edge.
  const double knob = height() - 2;
  const double x = isChecked() ? width() - knob - 1 : 1;
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(x, 1, knob, knob));
}
