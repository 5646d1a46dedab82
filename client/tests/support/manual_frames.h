#pragma once

// Running a map screen's game on a ticker the test steps by hand.

#include <chrono>

#include "spritecore/manual_ticker.h"

// Runs the game of `ticker` frame by frame, 50 ms a frame, for `span`.
inline void runFrames(spritecore::ManualTicker& ticker, std::chrono::milliseconds span) {
  using namespace std::chrono_literals;
  for (auto done = 0ms; done < span; done += 50ms) ticker.advance(50ms);
}
