#include "models/providers/cell.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <exception>

void assertUiThread() {
  Q_ASSERT_X(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread(),
             "state cell", "state cells are used on the UI thread only");
}

void CellBase::notifyChanged() {
  assertUiThread();
  Q_EMIT changed();
}

namespace cells_detail {

namespace {

int& liveCount() {
  static int count = 0;
  return count;
}

int& queuedCount() {
  static int count = 0;
  return count;
}

// Marks one reaction step as queued for as long as the queued call exists: it
// goes when the step has run or when its context went first and Qt dropped it.
struct QueuedStep {
  QueuedStep() { ++queuedCount(); }
  ~QueuedStep() { --queuedCount(); }
  QueuedStep(const QueuedStep&) = delete;
  QueuedStep& operator=(const QueuedStep&) = delete;
};

// One subscription's "a step is queued" flag; counts the live subscriptions.
struct Pending {
  Pending() { ++liveCount(); }
  ~Pending() { --liveCount(); }
  Pending(const Pending&) = delete;
  Pending& operator=(const Pending&) = delete;
  bool queued = false;
};

}  // namespace

int liveSubscriptions() { return liveCount(); }

int queuedReactions() { return queuedCount(); }

void connectDeferred(QObject* ctx, CellBase& cell, std::function<void()> step) {
  auto pending = std::make_shared<Pending>();
  QPointer<QObject> context(ctx);
  QObject::connect(&cell, &CellBase::changed, ctx, [pending, context, step = std::move(step)] {
    if (pending->queued || !context) return;
    pending->queued = true;
    QMetaObject::invokeMethod(
        context.data(),
        [pending, step, mark = std::make_shared<QueuedStep>()] {
          pending->queued = false;
          try {
            step();
          } catch (const std::exception& error) {
            qWarning("state cell reaction failed: %s", error.what());
          } catch (...) {
            qWarning("state cell reaction failed");
          }
        },
        Qt::QueuedConnection);
  });
}

}  // namespace cells_detail
