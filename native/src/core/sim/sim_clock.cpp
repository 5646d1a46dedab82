/*
 * Keeps the simulation time as a base in seconds plus the scaled steady-clock time since the last
 * rebase. Every setter rebases first, folding the elapsed time into the base, so changing mode,
 * speed or time never makes the clock jump by the time already run. In manual mode nothing
 * elapses.
 */
#include "core/sim/sim_clock.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace bcr {

SimClock::SimClock() : m_steadyBase(std::chrono::steady_clock::now()) {
  using namespace std::chrono;
  m_base = static_cast<double>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
  const char* mode = std::getenv("BCR_CLOCK");
  if (mode && std::string_view(mode) == "manual") m_mode = Mode::Manual;
}

double SimClock::elapsed() const {
  // In manual mode the base alone is the time, so now() only moves through advance, set or
  // resumeFrom.
  if (m_mode == Mode::Manual) return 0;
  const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - m_steadyBase;
  return passed.count() * m_speed;
}

std::int64_t SimClock::now() const { return static_cast<std::int64_t>(std::floor(m_base + elapsed())); }

void SimClock::rebase() {
  m_base += elapsed();
  m_steadyBase = std::chrono::steady_clock::now();
}

void SimClock::setMode(Mode mode) {
  rebase();
  m_mode = mode;
}

void SimClock::setSpeed(double speed) {
  rebase();
  // A zero or negative speed falls back to real time, 1.0.
  m_speed = speed > 0 ? speed : 1.0;
}

void SimClock::advance(std::int64_t seconds) {
  rebase();
  // Zero or negative amounts are ignored, so advance never runs the clock back.
  if (seconds > 0) m_base += static_cast<double>(seconds);
}

void SimClock::set(std::int64_t unixSeconds) {
  rebase();
  m_base = static_cast<double>(unixSeconds);
}

void SimClock::resumeFrom(std::int64_t storedTime) {
  rebase();
  if (static_cast<double>(storedTime) > m_base) m_base = static_cast<double>(storedTime);
}

}  // namespace bcr
