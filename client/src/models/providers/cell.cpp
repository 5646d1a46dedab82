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

void connectDeferred(QObject* ctx, CellBase& cell, std::function<void()> step) {
  auto pending = std::make_shared<bool>(false);
  QPointer<QObject> context(ctx);
  QObject::connect(&cell, &CellBase::changed, ctx, [pending, context, step = std::move(step)] {
    if (*pending || !context) return;
    *pending = true;
    QMetaObject::invokeMethod(
        context.data(),
        [pending, step] {
          *pending = false;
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
