/*
 * Both raise paths set the flag before replacing the error, so the flag's deferred listeners read
 * the new error; reported() routes a failure of work to raiseErrorWithParams.
 */
#include "models/providers/error_provider.h"

#include "helper/guard.h"

void ErrorNotifier::raiseError(const Error& error) {
  m_container.write(errorFlagProvider, true);
  replaceState(error);
}

void ErrorNotifier::raiseErrorWithParams(const QString& description) {
  m_container.write(errorFlagProvider, true);
  replaceState(Error{description});
}

void reported(const std::function<void()>& work) {
  reported(work, [](const QString& description) {
    globalStateContainer().read(errorProvider).raiseErrorWithParams(description);
  });
}
