#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "spritecore/ticker.h"

namespace spritecore {

// Turns the ticker's elapsed times into frame times: the first tick after
// `start` (or `pause`) gives dt = 0, every later one the seconds since the previous.
class GameLoop {
 public:
  GameLoop(std::function<void(double)> callback, const TickerFactory& tickerFactory);

  void start() { m_ticker->start(); }
  void stop() { m_ticker->stop(); }
  void pause();
  void resume() { m_ticker->setMuted(false); }
  // The next tick gives dt = 0: the time slept before it is not game time.
  void forgetSleptTime() { m_previous = std::chrono::microseconds(0); }
  Ticker& ticker() { return *m_ticker; }

 private:
  void tick(std::chrono::microseconds elapsed);

  std::function<void(double)> m_callback;
  std::chrono::microseconds m_previous{0};
  std::unique_ptr<Ticker> m_ticker;
};

}  // namespace spritecore
