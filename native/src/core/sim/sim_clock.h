#pragma once

#include <chrono>
#include <cstdint>

namespace bcr {

// The simulation clock, in Unix seconds. In real mode it follows a steady
// clock times a speed factor, starting from the wall-clock time; in manual
// mode it moves only when told to. Not thread-safe: the core's lock guards it.
class SimClock {
 public:
  enum class Mode { Real, Manual };

  // Real mode unless BCR_CLOCK=manual is set.
  SimClock();

  std::int64_t now() const;
  Mode mode() const { return m_mode; }

  void setMode(Mode mode);
  void setSpeed(double speed);
  void advance(std::int64_t seconds);
  void set(std::int64_t unixSeconds);
  // Never lets the clock run back behind a stored time (after a restart).
  void resumeFrom(std::int64_t storedTime);

 private:
  double elapsed() const;
  void rebase();

  Mode m_mode = Mode::Real;
  double m_speed = 1.0;
  double m_base = 0;  // simulation seconds at m_steadyBase
  std::chrono::steady_clock::time_point m_steadyBase;
};

}  // namespace bcr
