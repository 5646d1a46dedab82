#pragma once

// A tap on a widget: a left press on it and the left release that follows,
// inside it. A release alone is no tap: when the widget the press began on
// goes away, the release lands on whatever stands there now, which must not
// take it for a tap of its own.

#include <QMouseEvent>
#include <QWidget>

class TapGesture {
 public:
  void press(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) m_pressed = true;
  }
  // Whether `event` ends a tap on `widget`.
  bool release(const QMouseEvent& event, const QWidget& widget) {
    if (event.button() != Qt::LeftButton) return false;
    const bool tapped = m_pressed && widget.rect().contains(event.position().toPoint());
    m_pressed = false;
    return tapped;
  }

 private:
  bool m_pressed = false;
};
