#pragma once

// Mouse actions that reach a widget the way the platform's do: through its
// window, so that the application's button state follows, the press goes
// to the widget under the point (which then gets the release too), and the
// widgets under the pointer learn of it by enter and leave events. QTest's
// widget overloads hand the event to the widget alone.

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace WindowMouse {

// `local` (in `widget`'s coordinates) in its window's coordinates.
inline QPoint inWindow(const QWidget* widget, QPoint local) {
  return widget->window()->windowHandle()->mapFromGlobal(widget->mapToGlobal(local));
}

inline void move(const QWidget* widget, QPoint local) {
  QTest::mouseMove(widget->window()->windowHandle(), inWindow(widget, local));
}

// Moves the pointer to `local` and presses the left button there.
inline void press(const QWidget* widget, QPoint local) {
  move(widget, local);
  QTest::mousePress(widget->window()->windowHandle(), Qt::LeftButton, {}, inWindow(widget, local));
}

inline void release(const QWidget* widget, QPoint local) {
  QTest::mouseRelease(widget->window()->windowHandle(), Qt::LeftButton, {}, inWindow(widget, local));
}

}  // namespace WindowMouse
