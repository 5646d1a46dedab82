#pragma once

#include <QString>

#include <vector>

#include "models/backend/settings_wallet_data.h"

// What the settings page and its dialogs ask of the game library. Each step
// that the library cannot answer gives its empty result and reports nothing.
// UI thread only.
namespace SettingsActions {

// The library's version text; "" when it cannot be read.
QString appVersion();

// Whether `passphrase` is the player's; false when the library cannot say.
bool checkPassphrase(const QString& passphrase);

// The query of the player's addresses and recovery words.
QString walletQuery(qint64 playerId);
// The rows of that query for this player; none when the answer holds no rows
// or cannot be read.
std::vector<SettingsWalletData> walletRows();

// Loads the auto-release settings; false when they could not be loaded.
bool loadAutoReleaseData();

}  // namespace SettingsActions
