/*
 * Accumulates frame time in milliseconds and fires the callback at each interval.
 */
#include "mapforge/base/interval_tick.h"

namespace mapforge {

bool IntervalTick::update(double dt) {
  m_elapsed += dt * 1000.0;
  if (m_elapsed < m_interval) return false;
  m_elapsed = 0;
  if (m_callback) m_callback();
  return true;
}

}  // namespace mapforge
