/*
 * Drives frames from a QTimer. Unless muted, each timeout sends the handler the time since start.
 */
#include "spritecore/qt_ticker.h"

#include <algorithm>

namespace spritecore {

QtTicker::QtTicker() {
  m_timer.setTimerType(Qt::PreciseTimer);
  m_timer.setInterval(frameInterval);
  QObject::connect(&m_timer, &QTimer::timeout, [this] { onTimeout(); });
}

void QtTicker::start() {
  m_clock.start();
  // Undoes any slower pace set earlier.
  m_timer.setInterval(frameInterval);
  m_timer.start();
}

void QtTicker::stop() { m_timer.stop(); }

void QtTicker::setNextDelay(std::chrono::microseconds delay) {
  // Rounds up to whole milliseconds, but never goes below 16 ms: 40.2 ms becomes 41 ms, and 5 ms
  // becomes 16 ms.
  const auto interval =
      std::max(frameInterval, std::chrono::ceil<std::chrono::milliseconds>(delay));
  // Skipped when unchanged so that an active timer is not restarted.
  if (interval == m_timer.intervalAsDuration()) return;
  // A new interval restarts an active timer: the next tick comes `interval` from now.
  m_timer.setInterval(interval);
}

void QtTicker::onTimeout() {
  if (m_muted || !m_handler) return;
  m_handler(std::chrono::microseconds(m_clock.nsecsElapsed() / 1000));
}

TickerFactory defaultTickerFactory() {
  return [] { return std::unique_ptr<Ticker>(new QtTicker()); };
}

}  // namespace spritecore
