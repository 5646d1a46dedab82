#pragma once

#include <QString>
#include <QWidget>

#include "helper/completion.h"

// The receive-address dialog, 525 x 450, dismissible: the app string
// "wallet_scan_qr_dialog", `address` as selectable text, a copy button
// ("Copy address") that puts it on the clipboard, its QR code (version 5,
// level M, 200 px on a white square with a margin of 10) and the close
// button. `address` is shown as given. Completes with no value.
Completion showReceiveAddressDialog(QWidget* context, const QString& address);

// The re-initialisation question, 425 x 250, dismissible: the app string
// "wallet_reinitialization" over cancel (no value) and confirm
// (["success"]).
Completion showReinitializeDialog(QWidget* context);
