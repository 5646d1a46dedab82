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
// False when the system could not start the thread: then neither `work` nor
// `done` ever runs, and the caller must end what waits for them itself.
[[nodiscard]] bool run(std::function<void()> work, QObject* context, std::function<void()> done);

// Starts `thread`; false when the system refused to (Qt then sends no signal
// at all): the thread then leaves the set stopped at exit, and its owner
// deletes it. Every worker thread is started through here.
[[nodiscard]] bool start(QThread* thread);

// Tests: the stack size (bytes) every later worker thread asks for; 0 for the
// system's default. A size the system refuses makes the thread's start fail.
void setStackSizeForTesting(unsigned int bytes);

// Takes `thread` (not yet started) into the set that is stopped at exit.
void adopt(QThread* thread);

// Asks every live worker thread to quit and waits for each (at exit; tests).
void stopAll(std::chrono::milliseconds wait = stopWait);

// Number of worker threads still alive (tests).
int liveCount();

}  // namespace WorkerThreads
