#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QMouseEvent;
class QWidget;

// Tells a tap from a long press on a widget that takes its own mouse events
// (it hands them on from its press and release handlers): a left press held
// for the system's press-and-hold time is a long press, reported once while
// the button is still down; a left release inside the widget after a press
// that was no long press is a tap.
class TapOrHold : public QObject {
  Q_OBJECT
 public:
  TapOrHold(QWidget* widget, std::function<void()> onTap, std::function<void()> onHold);

  void press(const QMouseEvent& event);
  void release(const QMouseEvent& event);

 private:
  QWidget* m_widget;
  std::function<void()> m_onTap;
  std::function<void()> m_onHold;
  QTimer m_holdTimer;
  bool m_pressed = false;
  bool m_held = false;
};
