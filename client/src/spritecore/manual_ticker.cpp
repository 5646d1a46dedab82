/*
 * A ticker stepped by hand: start zeroes the clock, and advance adds to it and hands the running
 * total to the handler.
 */
#include "spritecore/manual_ticker.h"

namespace spritecore {

void ManualTicker::start() {
  m_active = true;
  m_elapsed = std::chrono::microseconds(0);
}

void ManualTicker::advance(std::chrono::microseconds step) {
  // The clock moves even while stopped or muted; only the tick is skipped.
  m_elapsed += step;
  if (m_active && !m_muted && m_handler) m_handler(m_elapsed);
}

TickerFactory ManualTicker::factory(ManualTicker** last) {
  return [last] {
    auto ticker = std::make_unique<ManualTicker>();
    // Nothing is recorded when `last` is null.
    if (last) *last = ticker.get();
    return std::unique_ptr<Ticker>(std::move(ticker));
  };
}

}  // namespace spritecore
