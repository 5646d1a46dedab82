/*
 * Start-up and login questions put to the game library, each wrapped so that a failure becomes a
 * default, a report or an empty result.
 */
#include "app_actions.h"

#include "api/backend.h"
#include "models/providers/backend_isolate.h"
#include "models/providers/global_state.h"
#include "helper/guard.h"
#include "models/backend/envelope_reader.h"
#include "models/providers/error_provider.h"

namespace AppActions {

QString appTitle() {
  // When `attempt` yields nothing, the title falls back to "BrineCrest".
  return attempt("version", [] { return Backend::backendFacade().Game.getAppVersionString(); })
      .value_or(QStringLiteral("BrineCrest"));
}

std::optional<bool> isFirstRun(OnFailure onFailure) {
  // Stays empty unless the library call returns, so a caught failure gives "cannot say".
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
  const EnvelopeAnswer read = readEnvelope(answer);
  if (read.succeeded()) return std::nullopt;
  // The login counts an answer of blanks as no answer too.
  if (answer.trimmed().isEmpty()) return QString::fromLatin1(noAnswerText);
  return read.error;
}

std::optional<QString> connectionRefusal(const QString& passphrase) {
  std::optional<QString> refusal;
  // A failure's description becomes the refusal, so the player is also told when the library
  // cannot answer.
  reported([&] { refusal = loginRefusal(Backend::backendFacade().Game.aTestConnectionToDb(passphrase)); },
           [&](const QString& description) { refusal = description; });
  return refusal;
}

QString loginTask(const QStringList& result) {
  // `QStringList::value` gives an empty string for a missing entry, so a shorter list sends empty
  // texts.
  return Backend::backendFacade().Game.aInitialize(result.value(0), result.value(1));
}

QFuture<bool> startPolling() { return BackendIsolate::instance().initBackendIsolate(globalStateContainer()); }

}  // namespace AppActions
