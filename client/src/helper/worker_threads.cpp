#include "helper/worker_threads.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>

namespace WorkerThreads {

namespace {

QSet<QThread*>& live() {
  static QSet<QThread*> threads;
  return threads;
}

void stopAtExit() {
  static bool connected = false;
  if (connected || !QCoreApplication::instance()) return;
  connected = true;
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { stopAll(); });
}

}  // namespace

void adopt(QThread* thread) {
  stopAtExit();
  live().insert(thread);
  QObject::connect(thread, &QThread::finished, thread, [thread] {
    live().remove(thread);
    thread->deleteLater();
  });
}

void run(std::function<void()> work, QObject* context, std::function<void()> done) {
  QThread* thread = QThread::create(std::move(work));
  QPointer<QObject> target(context);
  QObject::connect(thread, &QThread::finished, context, [target, done = std::move(done)] {
    if (target && done) done();
  });
  adopt(thread);
  thread->start();
}

void stopAll(std::chrono::milliseconds wait) {
  const auto threads = live();
  for (QThread* thread : threads) thread->quit();
  for (QThread* thread : threads) {
    if (thread->wait(static_cast<unsigned long>(wait.count()))) {
      live().remove(thread);
      delete thread;
    }
  }
}

int liveCount() { return static_cast<int>(live().size()); }

}  // namespace WorkerThreads
