#include "spritecore/qt_ticker.h"

namespace spritecore {

QtTicker::QtTicker() {
  m_timer.setTimerType(Qt::PreciseTimer);
  m_timer.setInterval(frameInterval);
  QObject::connect(&m_timer, &QTimer::timeout, [this] { onTimeout(); });
}

void QtTicker::start() {
  m_clock.start();
  m_timer.start();
}

void QtTicker::stop() { m_timer.stop(); }

void QtTicker::onTimeout() {
  if (m_muted || !m_handler) return;
  m_handler(std::chrono::microseconds(m_clock.nsecsElapsed() / 1000));
}

TickerFactory defaultTickerFactory() {
  return [] { return std::unique_ptr<Ticker>(new QtTicker()); };
}

}  // namespace spritecore
