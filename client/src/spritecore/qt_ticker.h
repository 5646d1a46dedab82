#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "spritecore/ticker.h"

namespace spritecore {

// Frames from a precise 16 ms timer, or a slower pace while the game has
// nothing moving. The interval stays above 10 ms on purpose: the enemies'
// firing gate counts 10 ms of frame time and drops shots on shorter frames.
class QtTicker : public Ticker {
 public:
  static constexpr std::chrono::milliseconds frameInterval{16};

  QtTicker();
  void setHandler(TickHandler handler) override { m_handler = std::move(handler); }
  void start() override;
  void stop() override;
  void setMuted(bool muted) override { m_muted = muted; }
  bool isActive() const override { return m_timer.isActive(); }
  void setNextDelay(std::chrono::microseconds delay) override;

 private:
  void onTimeout();

  QTimer m_timer;
  QElapsedTimer m_clock;
  TickHandler m_handler;
  bool m_muted = false;
};

}  // namespace spritecore
