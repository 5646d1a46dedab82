#pragma once

#include <functional>

namespace mapforge {

// Calls back once the frame times given to it add up to the interval (in
// milliseconds); any excess is dropped, not carried over.
class IntervalTick {
 public:
  explicit IntervalTick(int interval, std::function<void()> callback = {})
      : m_interval(interval), m_callback(std::move(callback)) {}

  // Adds dt seconds; answers true (after the callback) when the interval is reached.
  bool update(double dt);
  int interval() const { return m_interval; }
  double elapsed() const { return m_elapsed; }

 private:
  int m_interval;
  std::function<void()> m_callback;
  double m_elapsed = 0;
};

}  // namespace mapforge
