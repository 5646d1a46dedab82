/*
 * Turns a ticker's running elapsed time into frame seconds for one callback. A previous time of
 * zero marks the first tick after construction, `pause` or `forgetSleptTime`, and that tick gives
 * dt 0.
 */
#include "spritecore/game_loop.h"

namespace spritecore {

GameLoop::GameLoop(std::function<void(double)> callback, const TickerFactory& tickerFactory)
    : m_callback(std::move(callback)), m_ticker(tickerFactory ? tickerFactory() : defaultTickerFactory()()) {
  m_ticker->setHandler([this](std::chrono::microseconds elapsed) { tick(elapsed); });
}

void GameLoop::pause() {
  m_ticker->setMuted(true);
  // Reset so the first tick after `resume` gives dt 0 instead of the whole paused span.
  m_previous = std::chrono::microseconds(0);
}

void GameLoop::tick(std::chrono::microseconds elapsed) {
  // Ticks at 16000 and then 33000 microseconds give dt = 0.017 s.
  const double dt = m_previous.count() == 0 ? 0.0 : static_cast<double>((elapsed - m_previous).count()) / 1e6;
  m_previous = elapsed;
  if (m_callback) m_callback(dt);
}

}  // namespace spritecore
