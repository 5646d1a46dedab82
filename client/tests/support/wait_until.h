#pragma once

#include <chrono>
#include <functional>

// Runs the event loop until `condition` holds or `timeout` passes; returns
// whether the condition held. No fixed sleeps: it returns as soon as it can.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(5));

// Runs the posted events, deferred deletions and queued cell reactions (and
// whatever those post in turn) until no cell reaction is left queued, for at
// most `maxRounds` rounds; returns whether it got there. Use it where a test
// wrote a cell and reads what the screens made of it: it waits exactly as
// long as the reactions need, never for a fixed time.
bool drainCellReactions(int maxRounds = 50);
