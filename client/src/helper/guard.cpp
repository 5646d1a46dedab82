/*
 * Both helpers run work inside a try block. `guarded` drops any failure and logs standard
 * exceptions in debug builds only; `reported` hands a description to its callback, with a fixed
 * text for other exceptions.
 */
#include "helper/guard.h"

#include <QtGlobal>

void guarded(const char* what, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
#ifndef NDEBUG
    qDebug("%s failed: %s", what, error.what());
#else
    Q_UNUSED(what);
    Q_UNUSED(error);
#endif
  } catch (...) {
    Q_UNUSED(what);
  }
}

void reported(const std::function<void()>& work, const std::function<void(const QString& description)>& report) {
  try {
    work();
  } catch (const std::exception& error) {
    report(QString::fromUtf8(error.what()));
  } catch (...) {
    report(QStringLiteral("Unexpected failure."));
  }
}
