/*
 * Keeps every worker thread in one process-wide set so they can all be stopped at exit. `adopt`
 * puts a thread in the set and arranges its removal and deletion when it finishes. `start`
 * launches it and drops it from the set if the system refuses. `run` combines both for one piece
 * of work. `stopAll` is hooked to aboutToQuit the first time a thread is adopted while an
 * application exists.
 */
#include "helper/worker_threads.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>

namespace WorkerThreads {

namespace {

// A function-local static, so the set exists before any caller needs it.
QSet<QThread*>& live() {
  static QSet<QThread*> threads;
  return threads;
}

unsigned int& stackSize() {
  static unsigned int bytes = 0;
  return bytes;
}

void stopAtExit() {
  static bool connected = false;
  // Without an application instance nothing is connected, and the next `adopt` tries again.
  if (connected || !QCoreApplication::instance()) return;
  connected = true;
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { stopAll(); });
}

}  // namespace

void adopt(QThread* thread) {
  stopAtExit();
  live().insert(thread);
  // The thread object is its own context here, so it leaves the set and is deleted later once it
  // has finished.
  QObject::connect(thread, &QThread::finished, thread, [thread] {
    live().remove(thread);
    thread->deleteLater();
  });
}

bool start(QThread* thread) {
  if (stackSize() > 0) thread->setStackSize(stackSize());
  thread->start();
  // A thread that started is running or, when its work was short, already
  // finished; one the system refused is neither, and no signal comes.
  if (thread->isRunning() || thread->isFinished()) return true;
  qWarning("A worker thread could not be started");
  live().remove(thread);
  return false;
}

bool run(std::function<void()> work, QObject* context, std::function<void()> done) {
  QThread* thread = QThread::create(std::move(work));
  QPointer<QObject> target(context);
  // Connecting with `context` drops the connection when `context` is destroyed. The QPointer check
  // also skips `done` if it is gone by the time the call runs.
  QObject::connect(thread, &QThread::finished, context, [target, done = std::move(done)] {
    if (target && done) done();
  });
  adopt(thread);
  if (start(thread)) return true;
  // `start` has already taken the thread out of the set, so deleting it here leaves no entry that
  // points to it.
  delete thread;
  return false;
}

void setStackSizeForTesting(unsigned int bytes) { stackSize() = bytes; }

void stopAll(std::chrono::milliseconds wait) {
  // Works on a copy because removing entries while walking the live set would invalidate the walk.
  const auto threads = live();
  // All threads are asked to quit before any wait starts, so the waits overlap rather than add up.
  for (QThread* thread : threads) thread->quit();
  for (QThread* thread : threads) {
    // A thread still running after `wait` stays in the set and is not deleted.
    if (thread->wait(static_cast<unsigned long>(wait.count()))) {
      live().remove(thread);
      delete thread;
    }
  }
}

int liveCount() { return static_cast<int>(live().size()); }

}  // namespace WorkerThreads
