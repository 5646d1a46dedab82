#pragma once

#include <chrono>
#include <functional>

// Runs the event loop until `condition` holds or `timeout` passes; returns
// whether the condition held. No fixed sleeps: it returns as soon as it can,
// so the default timeout is generous (a busy machine may take long over a
// step); only a wait that fails takes that long.
// Before it returns it drains the queued cell reactions (as
// `drainCellReactions` does), so what the step that made the condition true
// also queued (a table's refresh, a badge's count) has run when the caller
// reads the screens.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Runs the posted events, deferred deletions and queued cell reactions (and
// whatever those post in turn) until no cell reaction is left queued, for at
// most `maxRounds` rounds; returns whether it got there. Use it where a test
// wrote a cell and reads what the screens made of it: it waits exactly as
// long as the reactions need, never for a fixed time.
bool drainCellReactions(int maxRounds = 50);

// For a test that checks that something did NOT happen after a delay the
// screens use (a badge reset 100 ms later, a timer's next step): drains the
// queued reactions, then runs the event loop until a timer of `span` started
// now has fired, which Qt fires after every timer already due before it, and
// drains again. Give `span` above the delay in question; how long the
// machine takes over it does not matter.
void waitPast(std::chrono::milliseconds span);
