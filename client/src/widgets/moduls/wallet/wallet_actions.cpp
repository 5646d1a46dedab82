/*
 * Implements the wallet commands as chains of Completions: each start function opens a dialog,
 * reads its closing value as a string list and acts only when the first entry is "success".
 * Library calls go through the backend facade inside reported or guarded, and reportEnvelope
 * routes envelope answers to an info dialog or to the error provider. The token flow acquires
 * selectedTokenProvider and tokenCountProvider before the options dialog and holds them through
 * transferChosen, so the choice made in the first dialog survives into the second. sortTable
 * copies the wallet view, stable-sorts the copy's transaction list and publishes it through
 * walletDataProvider.
 */
#include "widgets/moduls/wallet/wallet_actions.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <memory>

#include "api/backend.h"
#include "helper/compute_helper.h"
#include "helper/dialog_hooks.h"
#include "helper/explorer_link.h"
#include "helper/guard.h"
#include "models/backend/envelope_reader.h"
#include "models/backend/token_balance.h"
#include "models/providers/error_provider.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/wallet_data_provider.h"
#include "widgets/moduls/wallet/coin_transfer_dialog.h"
#include "widgets/moduls/wallet/receive_address_dialog.h"
#include "widgets/moduls/wallet/token_transfer_dialogs.h"
#include "widgets/moduls/wallet/wallet_cells.h"

namespace WalletActions {

namespace {

Backend& facade() { return Backend::backendFacade(); }
// Every error text of this file reaches the player through the error provider's
// raiseErrorWithParams.
void raise(const QString& text) { cells().read(errorProvider).raiseErrorWithParams(text); }

QStringList resultList(const QVariant& result) { return result.toStringList(); }
// An empty list, as from a dialog closed with no value or a QVariant that is not a string list,
// counts as not successful.
bool isSuccess(const QStringList& result) { return !result.isEmpty() && result.front() == QLatin1String("success"); }

// Shows "header" with an empty text on success, else raises the envelope's error.
void reportEnvelope(const QString& answer, const QString& header) {
  const QString error = readEnvelope(answer).error;
  if (error.isEmpty()) {
    dialogHooks().showInfoDialog(header, QString());
  } else {
    raise(error);
  }
}

// The sort key of a transaction in a sortable column.
enum class KeyKind { Text, Number, None };
// Columns 0 (the arrow) and 7 (the row buttons) are unsortable, so any index outside 1 to 6 gives
// None.
KeyKind keyKind(int column) {
  switch (column) {
    case 1:
    case 3:
    case 5:
      return KeyKind::Text;
    case 2:
    case 4:
    case 6:
      return KeyKind::Number;
    default:
      return KeyKind::None;
  }
}
const QString& textKey(const Transaction& tx, int column) {
  static const QString none;
  // Only called for Text columns, so any column other than 1 or 3 is read as 5, the token ticker.
  const OptText& field = column == 1 ? tx.TxHash : column == 3 ? tx.TxType : tx.TokenTicker;
  // A missing field returns the function-local static empty string, so the returned reference
  // outlives the call.
  return field ? *field : none;
}
qint64 numberKey(const Transaction& tx, int column) {
  // Only called for Number columns: 2 is the date, 4 the value and anything else 6, the token
  // quantity; a missing value sorts as 0.
  const OptInt& field = column == 2 ? tx.TxDate : column == 4 ? tx.Value : tx.TokenQuantity;
  return field.value_or(0);
}

// After the token options dialog: the transfer dialog of the chosen token,
// then the transfer. `chosen` and `count` are held for the whole flow.
void transferChosen(QWidget* context, const SharedList<TokenBalance>& tokens,
                    const std::shared_ptr<Cell<std::optional<QString>>>& chosen,
                    const std::shared_ptr<Cell<qint64>>& count) {
  const std::optional<QString> tokenId = chosen->get();
  // With no choice (the options dialog closed without a pick) or no token list, the flow ends
  // here.
  if (!tokenId || !tokens) return;
  const auto token = std::find_if(tokens->begin(), tokens->end(),
                                  [&](const TokenBalance& t) { return t.tokenId.value_or(QString()) == *tokenId; });
  // An id not found in the list clears the choice, so nothing stale is left for the next flow.
  if (token == tokens->end()) {
    chosen->set(std::nullopt);
    return;
  }
  showWalletTokenTransferDialog(context, *token).then([chosen, count](const QVariant& value) {
    const QStringList result = resultList(value);
    // The id is read again after the transfer dialog closes instead of reusing tokenId, so a
    // choice cleared meanwhile stops the transfer.
    const std::optional<QString> id = chosen->get();
    if (isSuccess(result) && id) {
      const qint64 quantity = count->get();
      // The count is read before it is reset to 1, so a quantity of 5 is sent as "5" while the
      // cell goes back to its starting value for the next opening.
      count->set(1);
      reported([&] {
        reportEnvelope(facade().Wallet.wTokenTransferTx(result.value(1), *id, QString::number(quantity)),
                       QStringLiteral("Token transfer successful"));
      });
    }
    // The choice is cleared on every outcome, cancel and success alike.
    chosen->set(std::nullopt);
  });
}

}  // namespace

QString coinTransfer(const QStringList& result) {
  // Runs on a compute worker; result[1] is the receiver address and result[2] the satoshi amount,
  // and value() gives an empty string for a missing entry.
  return facade().Wallet.wCoinTransferTx(result.value(1), result.value(2));
}

void startCoinTransfer(QWidget* context) {
  showWalletPaymentDialog(context).then([](const QVariant& value) {
    const QStringList result = resultList(value);
    if (isSuccess(result)) sendCoins(result);
  });
}

void sendCoins(const QStringList& result) {
  // Both continuations take the application object as context, so they run on its thread, the UI
  // thread, after the worker is done.
  ComputeHelper::computeOperation(result, &coinTransfer)
      .then(QCoreApplication::instance(),
            [](const QString& answer) {
              guarded("coin transfer", [&] { reportEnvelope(answer, QStringLiteral("Coin transfer successful")); });
            })
      .onFailed(QCoreApplication::instance(), [] {
        // The coins may have left before the worker failed: the player must hear of it.
        guarded("coin transfer", [] { raise(QString::fromLatin1(confirmationNotRunText)); });
      });
}

void startTokenTransfer(QWidget* context) {
  reported([&] {
    const QString answer = facade().Wallet.wGetTokenBalance();
    // "null" is the library's answer for no tokens, so it is checked before the answer is parsed.
    if (answer == QLatin1String("null")) {
      dialogHooks().showInfoDialog(QStringLiteral("No tokens available"),
                                   QStringLiteral("You have no tokens to transfer"));
      return;
    }
    const SharedList<TokenBalance> tokens = tokenBalanceFromJson(answer);
    // Both cells are acquired here and captured by the continuation, so they stay held from the
    // options dialog through the transfer dialog.
    auto chosen = cells().acquire(selectedTokenProvider);
    auto count = cells().acquire(tokenCountProvider);
    // The chosen token's transfer opens over the page, and only while it is there.
    showTokenOptionsDialog(context, tokens).then(context, [context, tokens, chosen, count](const QVariant&) {
      transferChosen(context, tokens, chosen, count);
    });
  });
}

void showQRDialog(QWidget* context) {
  // The address is fetched anew on every call and shown as the library returned it.
  reported([&] { showReceiveAddressDialog(context, facade().Wallet.wGetCoinReceiveAddress()); });
}

void startReinitialize(QWidget* context) {
  showReinitializeDialog(context).then([](const QVariant& value) {
    if (isSuccess(resultList(value))) reinitialize();
  });
}

void reinitialize() {
  reported([] {
    const QString answer = facade().Wallet.wReinitialize();
    // Any answer other than exactly "OK" is raised whole as the error text.
    if (answer != QLatin1String("OK")) raise(answer);
  });
}

void sortTable(int column, bool ascending) {
  const Shared<WalletData>& wallet = cells().value(walletDataProvider);
  // With no view or no list nothing changes, not even the sort arrow cells.
  if (!wallet || !wallet->Transactions) return;
  const KeyKind kind = keyKind(column);
  // Unsortable columns return before the arrow cells are written.
  if (kind == KeyKind::None) return;
  cells().acquire(walletColumnIndexProvider)->set(column);
  cells().acquire(walletIsAscendingProvider)->set(ascending);
  // The shared view is left untouched: a copy of the view gets a sorted copy of the list, and
  // fillWalletData publishes it.
  auto sorted = std::make_shared<WalletData>(*wallet);
  auto list = std::make_shared<std::vector<Transaction>>(*wallet->Transactions);
  // ascending only swaps the operands, so descending is the same comparison reversed; stable_sort
  // keeps equal keys in their previous order, e.g. two transactions of the same date stay as they
  // were.
  std::stable_sort(list->begin(), list->end(), [&](const Transaction& a, const Transaction& b) {
    const Transaction& first = ascending ? a : b;
    const Transaction& second = ascending ? b : a;
    // QString::compare with Qt::CaseSensitive orders by UTF-16 code units, so "Z" sorts before
    // "a".
    if (kind == KeyKind::Text) return textKey(first, column).compare(textKey(second, column), Qt::CaseSensitive) < 0;
    return numberKey(first, column) < numberKey(second, column);
  });
  sorted->Transactions = std::move(list);
  cells().read(walletDataProvider).fillWalletData(std::move(sorted));
}

// The pinned id goes to infoWalletItemsProvider, which WalletInfoBar watches to draw its cards.
void pinTransaction(qint64 id) { cells().read(infoWalletItemsProvider).addItemCode(id); }

void openInBrowser(const QString& txHash) { ExplorerLink::openTxPage(txHash); }

}  // namespace WalletActions
