/*
 * Wraps the game library calls behind the settings page in attempt, so each call gives its value
 * or a fallback: an empty text, false, or no rows. walletRows builds its query from walletQuery
 * with the player id read from the library on each call.
 */
#include "widgets/pages/settings_actions.h"

#include "api/backend.h"
#include "models/providers/fetch_data_api.h"
#include "helper/guard.h"
#include "models/backend/envelope_reader.h"

namespace SettingsActions {

QString appVersion() {
  return attempt("version", [] { return Backend::backendFacade().Game.getAppVersionString(); }).value_or(QString());
}

bool checkPassphrase(const QString& passphrase) {
  return attempt("passphrase check", [&] { return Backend::backendFacade().Game.testPassphrase(passphrase); })
      .value_or(false);
}

// Only the player id varies; arg writes it as a decimal number into the otherwise fixed query.
QString walletQuery(qint64 playerId) {
  return QStringLiteral(
             "SELECT PUBLIC_ADDR.BCH_ADDR, WALLET.BIP_39_SEED FROM PUBLIC_ADDR JOIN WALLET ON WALLET.ID = "
             "PUBLIC_ADDR.WALLET_ID WHERE WALLET.PLAYER_ID = %1")
      .arg(playerId);
}

std::vector<SettingsWalletData> walletRows() {
  const auto rows = [] {
    auto& facade = Backend::backendFacade();
    // The player id is read from the library on each call rather than kept.
    const qint64 playerId = facade.Game.aGetPlayerID();
    const EnvelopeAnswer answer = readEnvelope(facade.DB.dQueryDatabase(walletQuery(playerId)));
    // The rows are read from `Content` whatever the verdict; an answer without them gives none.
    return settingsWalletDataFromJson(answer.content);
  };
  // A failure anywhere in the block, the id, the query or the parsing, gives an empty list.
  return attempt("wallet rows", rows).value_or(std::vector<SettingsWalletData>());
}

bool loadAutoReleaseData() {
  return attempt("auto-release settings",
                 [] {
                   // The result of getAutoReleaseData is not inspected; true only means the call
                   // returned.
                   FetchDataApi().getAutoReleaseData();
                   return true;
                 })
      .value_or(false);
}

}  // namespace SettingsActions
