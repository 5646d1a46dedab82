#include "models/providers/error_provider.h"

void ErrorNotifier::raiseError(const Error& error) {
  m_container.write(errorFlagProvider, true);
  replaceState(error);
}

void ErrorNotifier::raiseErrorWithParams(const QString& description) {
  m_container.write(errorFlagProvider, true);
  replaceState(Error{description});
}
