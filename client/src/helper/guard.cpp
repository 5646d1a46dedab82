#include "helper/guard.h"

#include <QtGlobal>

#include "global_state.h"
#include "models/providers/error_provider.h"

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

void reported(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    globalStateContainer().read(errorProvider).raiseErrorWithParams(QString::fromUtf8(error.what()));
  } catch (...) {
    globalStateContainer().read(errorProvider).raiseErrorWithParams(QStringLiteral("Unexpected failure."));
  }
}
