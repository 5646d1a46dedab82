#include "app_actions.h"

#include "api/backend.h"
#include "models/providers/backend_isolate.h"
#include "models/providers/global_state.h"
#include "helper/guard.h"
#include "models/backend/a_loop.h"
#include "models/providers/error_provider.h"

namespace AppActions {

QString appTitle() {
  return attempt("version", [] { return Backend::backendFacade().Game.getAppVersionString(); })
      .value_or(QStringLiteral("BrineCrest"));
}

std::optional<bool> isFirstRun(OnFailure onFailure) {
  std::optional<bool> firstRun;
  const auto ask = [&] { firstRun = Backend::backendFacade().Game.isFirstRun(); };
  if (onFailure == OnFailure::Report) {
    reported(ask);
  } else {
    guarded("first run", ask);
  }
  return firstRun;
}

std::optional<QString> loginRefusal(const QString& answer) {
  // Not an envelope: the answer itself is reported below.
  const Shared<ALoop> envelope = attempt("login answer", [&] { return aLoopFromJson(answer); }).value_or(nullptr);
  if (envelope && envelope->succeeded()) return std::nullopt;
  if (envelope && envelope->hasError()) return *envelope->errorDescription;
  if (answer.trimmed().isEmpty()) return QStringLiteral("The game library gave no answer.");
  return answer;
}

std::optional<QString> connectionRefusal(const QString& passphrase) {
  std::optional<QString> refusal;
  reported([&] { refusal = loginRefusal(Backend::backendFacade().Game.aTestConnectionToDb(passphrase)); },
           [&](const QString& description) { refusal = description; });
  return refusal;
}

QString loginTask(const QStringList& result) {
  return Backend::backendFacade().Game.aInitialize(result.value(0), result.value(1));
}

QFuture<bool> startPolling() { return BackendIsolate::instance().initBackendIsolate(globalStateContainer()); }

}  // namespace AppActions
