#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace spritecore {

// The per-frame ticker: once per frame it reports the time elapsed since it
// was started. Muted ticks are not delivered. `QtTicker` runs on a timer;
// `ManualTicker` lets tests step time by hand.
class Ticker {
 public:
  using TickHandler = std::function<void(std::chrono::microseconds elapsed)>;

  virtual ~Ticker() = default;
  virtual void setHandler(TickHandler handler) = 0;
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual void setMuted(bool muted) = 0;
  virtual bool isActive() const = 0;
  // The next tick comes after `delay` (at least one frame) instead of the
  // next frame; later ticks keep that pace until changed again. A ticker
  // stepped by hand only records it.
  virtual void setNextDelay(std::chrono::microseconds delay) { (void)delay; }
};

using TickerFactory = std::function<std::unique_ptr<Ticker>()>;

// The factory of the real frame ticker (`QtTicker`).
TickerFactory defaultTickerFactory();

}  // namespace spritecore
