#include "support/wait_until.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "models/providers/cell.h"

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  QDeadlineTimer deadline(timeout);
  while (!condition()) {
    if (deadline.hasExpired()) return condition();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::yieldCurrentThread();
  }
  return true;
}

bool drainCellReactions(int maxRounds) {
  // Two rounds at least: a reaction's own posted events (a layout request, a
  // repaint) run in the round after it.
  for (int round = 0; round < maxRounds; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (round > 0 && cells_detail::queuedReactions() == 0) return true;
  }
  return cells_detail::queuedReactions() == 0;
}
