#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

#include <optional>

// What the app's start and its login ask of the game library. UI thread only,
// but for `loginTask`.
namespace AppActions {

// The window's title: the library's version text, or "BrineCrest" when the
// library cannot give it.
QString appTitle();

// What a failure of a step is: reported to the player through the error
// holder, or dropped.
enum class OnFailure { Report, Drop };

// Whether this is the first run (no account yet); nothing when the library
// cannot say.
std::optional<bool> isFirstRun(OnFailure onFailure);

// What the player is told of a login answer (`aTestConnectionToDb`,
// `aInitialize`): nothing when it reports success, else its error text; an
// answer that is not an envelope is shown as it stands.
std::optional<QString> loginRefusal(const QString& answer);

// The passphrase check before the login: nothing when the library accepts
// `passphrase`, else what the player is told (also when the library cannot
// answer).
std::optional<QString> connectionRefusal(const QString& passphrase);

// The login worker's work: initialise the library with the passphrase and
// user name (`result`) through this thread's own facade; the answer as it came.
QString loginTask(const QStringList& result);

// Starts the poll worker; completes with whether its thread could start.
QFuture<bool> startPolling();

}  // namespace AppActions
