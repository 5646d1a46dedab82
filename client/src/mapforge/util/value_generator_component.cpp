/*
 * Adds each frame's time to an elapsed counter and hands the eased fraction of the duration to the
 * change callback. Once elapsed reaches the duration, it reports 1.0 a last time, calls the finish
 * callback and marks itself for removal.
 */
#include "mapforge/util/value_generator_component.h"

namespace mapforge {

ValueGeneratorComponent::ValueGeneratorComponent(std::chrono::microseconds duration,
                                                 std::function<void(double)> onChange, std::function<void()> onFinish)
    : m_duration(duration), m_onChange(std::move(onChange)), m_onFinish(std::move(onFinish)) {}

void ValueGeneratorComponent::update(double dt) {
  if (!m_running || m_removed) return;
  // dt is in seconds; scaling by 1e6 puts the elapsed count in microseconds, the same unit as
  // m_duration.
  m_elapsed += dt * 1e6;
  const auto duration = static_cast<double>(m_duration.count());
  if (m_elapsed >= duration) {
    finish();
    return;
  }
  if (m_onChange) m_onChange(curve(m_elapsed / duration));
}

void ValueGeneratorComponent::finish() {
  m_removed = true;
  if (m_onChange) m_onChange(1.0);
  if (m_onFinish) m_onFinish();
}

}  // namespace mapforge
