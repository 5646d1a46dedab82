/*
 * Turns the press and release a widget hands on into its tap or hold callback: a left press starts
 * a single-shot timer of the system's press-and-hold interval, and a release stops it.
 */
#include "widgets/kit/tap_or_hold.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

#include <utility>

TapOrHold::TapOrHold(QWidget* widget, std::function<void()> onTap, std::function<void()> onHold)
    : QObject(widget), m_widget(widget), m_onTap(std::move(onTap)), m_onHold(std::move(onHold)) {
  m_holdTimer.setSingleShot(true);
  m_holdTimer.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
  connect(&m_holdTimer, &QTimer::timeout, this, [this] {
    // The timer only reports a hold while the press is still down.
    if (!m_pressed) return;
    m_held = true;
    if (m_onHold) m_onHold();
  });
}

void TapOrHold::press(const QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  m_pressed = true;
  m_held = false;
  m_holdTimer.start();
}

void TapOrHold::release(const QMouseEvent& event) {
  m_holdTimer.stop();
  const bool wasPressed = std::exchange(m_pressed, false);
  // m_pressed is cleared first in every case; a release with no press before it, after a hold, or
  // of another button runs nothing.
  if (!wasPressed || m_held || event.button() != Qt::LeftButton) return;
  if (m_widget->rect().contains(event.position().toPoint()) && m_onTap) m_onTap();
}
