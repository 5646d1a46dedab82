#pragma once

// Every background thread of the client (the poll worker, login and compute
// workers) is started here, so that all of them are stopped before the
// process exits: on QCoreApplication::aboutToQuit each is asked to quit and
// waited for. A thread still blocked in the game library after the wait is
// left alone rather than destroyed while running.

#include <QObject>
#include <QThread>

#include <chrono>
#include <functional>

namespace WorkerThreads {

inline constexpr std::chrono::milliseconds stopWait{5000};

// Runs `work` on a new short-lived thread; `done` then runs on the UI thread
// (unless `context` is gone by then). `work` must not let an exception out.
void run(std::function<void()> work, QObject* context, std::function<void()> done);

// Takes `thread` (not yet started) into the set that is stopped at exit.
void adopt(QThread* thread);

// Asks every live worker thread to quit and waits for each (at exit; tests).
void stopAll(std::chrono::milliseconds wait = stopWait);

// Number of worker threads still alive (tests).
int liveCount();

}  // namespace WorkerThreads
