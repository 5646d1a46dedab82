#pragma once

#include <QString>
#include <QWidget>

#include <vector>

#include "models/providers/global_state.h"
#include "helper/completion.h"
#include "models/backend/settings_wallet_data.h"

// While true the settings passphrase field hides its text; each opening of
// the dialog starts hidden.
inline const CellDef<Cell<bool>> passVisibleProvider = simpleCell<bool>("passVisibleProvider", true, true);

// The text of the wallet-info dialog: the seed of the first row once, then
// every address, each followed by an empty line.
QString walletInfoText(const std::vector<SettingsWalletData>& rows);

// The passphrase check before the wallet data: completes with ["success"],
// ["failure"] or ["empty"], or with no value when closed by a tap outside.
Completion showPassDialog(QWidget* context);

// Reads the rows with the player's id and shows them (600 x 600, "Info:").
// No dialog opens when the answer holds no rows.
Completion showWalletDialog(QWidget* context);
