#pragma once

#include "spritecore/ticker.h"

namespace spritecore {

// A ticker driven by hand: `advance` moves its clock and delivers one tick
// while it runs and is not muted. Used by tests and benchmarks.
class ManualTicker : public Ticker {
 public:
  void setHandler(TickHandler handler) override { m_handler = std::move(handler); }
  void start() override;
  void stop() override { m_active = false; }
  void setMuted(bool muted) override { m_muted = muted; }
  bool isActive() const override { return m_active; }
  // Only recorded: the hand that steps the clock decides when ticks come.
  void setNextDelay(std::chrono::microseconds delay) override { m_nextDelay = delay; }
  std::chrono::microseconds nextDelay() const { return m_nextDelay; }

  // Moves the clock on by `step` and ticks once.
  void advance(std::chrono::microseconds step);
  std::chrono::microseconds elapsed() const { return m_elapsed; }

  // A factory whose tickers are all this one's siblings: `last()` is the most recent.
  static TickerFactory factory(ManualTicker** last);

 private:
  TickHandler m_handler;
  std::chrono::microseconds m_elapsed{0};
  std::chrono::microseconds m_nextDelay{0};
  bool m_active = false;
  bool m_muted = false;
};

}  // namespace spritecore
