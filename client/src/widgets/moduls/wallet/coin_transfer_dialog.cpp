/*
 * Builds the coin transfer modal: a title, the balance from the latest game-data poll, a receiver
 * address, an amount field tied to the selected-amount cell and four buttons that set a share of
 * the balance. Typing and the share buttons both write the cell, and a label beside the field
 * shows the cell in satoshi. Confirming closes the route with "success", the address and the
 * amount only when the address is not empty and the amount is above zero; the list holding
 * "cancel" is passed as the cancel value.
 */
#include "widgets/moduls/wallet/coin_transfer_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "helper/currency_helper.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/preferences.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/form_field.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/pattern_filter_validator.h"
#include "widgets/kit/shell_images.h"
#include "widgets/moduls/wallet/wallet_cells.h"

namespace {

const QString dialogName = QStringLiteral("coinTransferDialog");

// The wallet status of the latest poll (an empty one before the first).
Wallet latestWallet() {
  const Shared<ALoopContent>& loop = cells().value(gameDataProvider);
  return loop && loop->wallet ? *loop->wallet : Wallet{};
}

// In coin display the satoshi form follows in parentheses; in satoshi display only the plain value
// is shown.
QString balanceLine(bool inSatoshi) {
  const OptInt satoshi = latestWallet().balanceInSatoshi;
  QString line = QStringLiteral("Balance: ") + CurrencyHelper::getStringValue(satoshi);
  if (!inSatoshi) line += QStringLiteral(" (") + CurrencyHelper::getSatoshiFormat(satoshi) + QStringLiteral(")");
  return line;
}

struct FractionButton {
  double fraction;
  const char* name;
  const char* caption;
  const char* image;
};
// Each entry gives the share of the balance, the object name suffix, the tooltip and the picture;
// the order is the buttons' left-to-right order.
constexpr FractionButton fractionButtons[] = {
    {0.25, "Quarter", "Set quarter", "assets/icons/tranfer-quarter.png"},
    {0.5, "Half", "Set half", "assets/icons/transfer-half.png"},
    {0.75, "ThreeQuarters", "Set three quarters", "assets/icons/transfer-three-quarters.png"},
    {1.0, "All", "Set all", "assets/icons/transfer-all.png"},
};

// The coin's picture beside the title, the pair centred.
QHBoxLayout* coinTransferTitle(QWidget* card) {
  auto* titleRow = new QHBoxLayout;
  auto* picture = new QLabel(card);
  picture->setObjectName(dialogName + QStringLiteral("Picture"));
  picture->setPixmap(ShellImages::scaledDown(
      ShellImages::image(QStringLiteral("assets/icons/bitcoin-cash-for-transfer.png")), QSize(60, 60)));
  titleRow->addStretch();
  titleRow->addWidget(picture);
  titleRow->addWidget(DialogCard::makeText(QStringLiteral("Coin transfer"), 24, QFont::Bold,
                                           dialogName + QStringLiteral("Title"), card));
  titleRow->addStretch();
  return titleRow;
}

// The amount field and, beside it, the amount in satoshi as the field sets it;
// the field.
QLineEdit* addCoinTransferAmount(QVBoxLayout* column, QWidget* card, Cell<qint64>& amount, bool inSatoshi) {
  auto* amountRow = new QHBoxLayout;
  QLineEdit* field =
      FormField::make(dialogName + QStringLiteral("Amount"), QStringLiteral("Enter transfer amount"), card);
  field->setFixedWidth(200);
  // The allowed pattern depends on the unit: digits only for satoshi, digits with at most one
  // point otherwise.
  field->setValidator(
      new PatternFilterValidator(inSatoshi ? QStringLiteral("\\d") : QStringLiteral("\\d*\\.?\\d*"), field));
  amountRow->addWidget(field);
  QLabel* sent = DialogCard::makeText(QString(), 16, QFont::Bold, dialogName + QStringLiteral("Satoshi"), card);
  amountRow->addWidget(sent, 1);
  column->addLayout(amountRow);
  // The label reads the cell, not the field, so it also follows the share buttons; `amount` is
  // held by reference and the caller keeps it acquired for the frame's life.
  const auto showSent = [sent, &amount] {
    sent->setText(QStringLiteral("= ") + CurrencyHelper::getSatoshiFormat(amount.get()));
  };
  showSent();
  watch(sent, amount, showSent);
  // textEdited fires on user edits only, not on setText, so the text a share button writes is not
  // parsed again; the button sets the cell itself.
  QObject::connect(field, &QLineEdit::textEdited, field, [&amount, inSatoshi](const QString& typed) {
    amount.set(CurrencyHelper::amountFromText(typed, inSatoshi));
  });
  return field;
}

}  // namespace

Completion showWalletPaymentDialog(QWidget* context) {
  // The unit is read once: a change of the preference while the dialog is open changes neither
  // parsing nor labels.
  const bool inSatoshi = cells().read(sharedPrefsProvider).showSatoshi();
  auto* frame = new DialogFrame(QSize(450, 425), {}, QMargins(25, 20, 25, 15), dialogName);
  DialogCard* card = frame->card();
  Cell<qint64>& amount = cells().watchAcquire(frame, selectedAmountProvider);
  QVBoxLayout* column = frame->makeColumn(8);
  column->addLayout(coinTransferTitle(card));

  QLabel* balance =
      DialogCard::makeText(balanceLine(inSatoshi), 16, QFont::Bold, dialogName + QStringLiteral("Balance"), card);
  column->addWidget(balance);
  // The balance line is rebuilt on each poll, in the unit chosen at open.
  watch(balance, cells().read(gameDataProvider), [balance, inSatoshi] { balance->setText(balanceLine(inSatoshi)); });

  QLineEdit* address =
      FormField::make(dialogName + QStringLiteral("Address"), QStringLiteral("Enter receiver address"), card);
  column->addWidget(address);
  QLineEdit* field = addCoinTransferAmount(column, card, amount, inSatoshi);

  auto* fractions = new QHBoxLayout;
  fractions->addStretch();
  for (const FractionButton& spec : fractionButtons) {
    auto* button = new ImageButton(QString::fromLatin1(spec.image), QSize(80, 80),
                                   dialogName + QString::fromLatin1(spec.name), card);
    ButtonTooltip::attach(button, QString::fromLatin1(spec.caption));
    QObject::connect(button, &QAbstractButton::clicked, field, [field, &amount, inSatoshi, f = spec.fraction] {
      // fractionOf gives both the cell's amount and the field's text from the latest wallet, so
      // the two stay in step.
      const CurrencyHelper::FractionAmount set = CurrencyHelper::fractionOf(f, latestWallet(), inSatoshi);
      amount.set(set.amount);
      field->setText(set.text);
    });
    fractions->addWidget(button);
  }
  fractions->addStretch();
  column->addLayout(fractions);
  // A second hold on the cell keeps it alive for the confirm callback, which reads it through
  // `held`.
  std::shared_ptr<Cell<qint64>> held = cells().acquire(selectedAmountProvider);
  const Completion closed = DialogRoute::openWithCancelConfirm(
      context, frame, column, QStringList{QStringLiteral("cancel")}, [address, held](ModalRoute* route) {
        // With an empty address or an amount of zero or below, confirming does nothing and the
        // dialog stays open.
        if (address->text().isEmpty() || held->get() <= 0) return;
        // The amount is the cell's value, in satoshi, written as a decimal string.
        route->close(QStringList{QStringLiteral("success"), address->text(), QString::number(held->get())});
      });
  // Focus goes to the address field once the route is open.
  address->setFocus();
  return closed;
}
