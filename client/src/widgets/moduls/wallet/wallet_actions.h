#pragma once

// What the wallet page and its dialogs do with the game library: the four
// commands of the page's bar (coin transfer, token transfer, receive address,
// re-initialisation), sorting the transactions, and pinning one to the
// wallet information bar. UI thread only, but for `coinTransfer`, which a
// compute worker runs.
//
// No command reloads the wallet view: the loop and the top bar do. Envelope
// answers are read by `readEnvelope` (models/backend/envelope_reader.h):
// anything but success fails with its error text, which goes to the error
// dialog.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

#include "models/backend/a_loop.h"
#include "models/backend/wallet_data.h"

namespace WalletActions {

// The coin transfer: its dialog over `context`, then on "success"
// `wCoinTransferTx` on a worker behind the wait dialog, then "Coin transfer
// successful" or the error.
void startCoinTransfer(QWidget* context);
// The transfer of a confirmed dialog result ["success", address, amount]:
// `coinTransfer` on a worker behind the wait dialog, then "Coin transfer
// successful", the envelope's error, or, when the worker failed, "The
// confirmation could not run." in the error dialog.
void sendCoins(const QStringList& result);
// The worker's part: `wCoinTransferTx(result[1], result[2])` through the
// worker's own facade; the answer as it came.
QString coinTransfer(const QStringList& result);

// The token transfer: `wGetTokenBalance`, "No tokens available" for "null",
// else the token options, the transfer dialog of the chosen token and on
// "success" `wTokenTransferTx(address, tokenId, count)`.
void startTokenTransfer(QWidget* context);

// Asks the library for the receive address (every time) and shows it with
// its QR code.
void showQRDialog(QWidget* context);

// Asks first; on "success" `wReinitialize`, which shows nothing on "OK" and
// the whole answer as an error otherwise.
void startReinitialize(QWidget* context);
void reinitialize();

// Sorts the transactions of `walletDataProvider` by `column` (the table's
// column index) and moves the sort arrow there; nothing at all when the
// view has no transaction list. Texts compare by UTF-16 code units, numbers
// numerically; a missing value counts as "" or 0.
void sortTable(int column, bool ascending);

// Pins the transaction `id` to the wallet information bar.
void pinTransaction(qint64 id);

// Opens the block explorer's page of a transaction.
void openInBrowser(const QString& txHash);

}  // namespace WalletActions
