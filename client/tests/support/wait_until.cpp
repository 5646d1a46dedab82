#include "support/wait_until.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include "models/providers/cell.h"

namespace {

// One step of the event loop: what is posted, what is due, what was deleted later.
void runOneStep() {
  QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QThread::yieldCurrentThread();
}

}  // namespace

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  QDeadlineTimer deadline(timeout);
  while (!condition()) {
    if (deadline.hasExpired()) {
      // What the last step queued may be all the condition lacks.
      drainCellReactions();
      return condition();
    }
    runOneStep();
  }
  // The step that made the condition true may have queued the reactions
  // that go with it (a table's refresh after the write that also opened a
  // dialog): the caller reads the screens as they stand once those ran.
  drainCellReactions();
  return true;
}

void waitPast(std::chrono::milliseconds span) {
  drainCellReactions();
  QTimer marker;
  marker.setSingleShot(true);
  marker.setTimerType(Qt::PreciseTimer);
  bool fired = false;
  QObject::connect(&marker, &QTimer::timeout, [&fired] { fired = true; });
  marker.start(span);
  while (!fired) runOneStep();
  drainCellReactions();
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
