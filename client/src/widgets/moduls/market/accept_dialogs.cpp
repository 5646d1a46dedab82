/*
 * Builds the two accept dialogs from market records. Each public function fills a `Deal` from a
 * transaction, an asset entry and an order, then hands it to one builder that lays out the card
 * and wires its buttons. The sell variants take their header and amounts from `sellDeal`, while
 * the buy variant works out its own offering, fees and earnings. On confirm the builder runs
 * MarketConfirm, then closes the route with an empty string on success, or with no value on a
 * refusal, which it then reports.
 */
#include "widgets/moduls/market/accept_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include <limits>

#include "helper/app_fonts.h"
#include "helper/currency_helper.h"
#include "helper/date_text.h"
#include "helper/string_helper.h"
#include "models/providers/error_provider.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/market/market_confirm.h"

namespace {

// What a dialog shows, whichever records it was made from.
struct Deal {
  // Also the prefix of every child's object name, e.g. "sellDialogConfirm".
  QString name;  // "sellDialog" or "buyDialog"
  QString headerKey;
  QString image;
  QString label;
  QString description;                     // with its volume and tier written in
  QList<QPair<QString, QString>> amounts;  // (object name suffix, text)
  qint64 txDate = 0;
  QString txHash;
};

QString text(const OptText& value) { return value.value_or(QString()); }

// Replaces each "#VOL#" and "#tier#"; e.g. "#VOL# #tier#" with volume "7" and tier 3 becomes
// "Volume: 7 Tier: 3". A missing tier still writes "Tier: " with nothing after it, and a missing
// description gives "".
QString described(const OptText& description, const QString& volume, const OptInt& tier) {
  QString written = text(description);
  written.replace(QStringLiteral("#VOL#"), QStringLiteral("Volume: ") + volume);
  written.replace(QStringLiteral("#tier#"), QStringLiteral("Tier: ") + (tier ? QString::number(*tier) : QString()));
  return written;
}

// The market view entry holds a real volume, the shop record a whole one; a missing volume leaves
// nothing after "Volume: ".
QString realVolume(const OptReal& volume) { return volume ? StringHelper::shortestDecimal(*volume) : QString(); }
QString wholeVolume(const OptInt& volume) { return volume ? QString::number(*volume) : QString(); }

void setAsset(Deal& deal, const MarketViewItem& asset) {
  deal.image = text(asset.assetImgUrl);
  deal.label = text(asset.assetLabel);
  deal.description = described(asset.assetDescription, realVolume(asset.volume), asset.assetTier);
}

void setAsset(Deal& deal, const ShopMarketItems& asset) {
  deal.image = text(asset.assetImgUrl);
  deal.label = text(asset.assetLabel);
  deal.description = described(asset.assetDescription, wholeVolume(asset.volume), asset.assetTier);
}

// Both order records are passed here as a MarketOrder. Call it after `amounts` is assigned: it
// prepends "Qty: …" so the quantity shows first, and a later assignment would drop it. A missing
// quantity shows "Qty: 0".
void setOrder(Deal& deal, const MarketOrder& order) {
  deal.txDate = order.txDate.value_or(0);
  deal.txHash = text(order.txHash);
  deal.amounts.prepend(
      {QStringLiteral("Qty"), QStringLiteral("Qty: ") + QString::number(order.tokenQuantity.value_or(0))});
}

Deal sellDeal(bool drawFlag, const TokenSaleAcceptTx& tx) {
  Deal deal;
  deal.name = QStringLiteral("sellDialog");
  deal.headerKey =
      drawFlag ? QStringLiteral("market_buy_dialog_header_draft") : QStringLiteral("market_sell_dialog_header_token");
  deal.amounts = {
      {QStringLiteral("Price"), QStringLiteral("Price: ") + CurrencyHelper::getStringValue(tx.askingPrice)},
      {QStringLiteral("Total"), QStringLiteral("Total: ") + CurrencyHelper::getStringValue(tx.totalCostOfListing)}};
  return deal;
}

// Plain text keeps labels and hashes from being read as rich text; the transparent background lets
// the card show through.
QLabel* plainLabel(const QString& value, int pixelSize, int weight, const QString& objectName, QWidget* parent) {
  auto* label = new QLabel(value, parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setFont(AppFonts::font(AppFonts::baloo, pixelSize, weight));
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(DialogCard::textColor().name()));
  return label;
}

// Top to bottom: header, picture and label row, amounts row, the description taking the spare
// height, placement date, transaction hash, buttons.
Completion open(QWidget* context, const Deal& deal) {
  const QString& n = deal.name;
  auto* frame = new DialogFrame(QSize(550, 500), {}, QMargins(25, 20, 25, 15), n);
  DialogCard* card = frame->card();
  QVBoxLayout* column = frame->makeColumn(6);
  column->addWidget(DialogCard::makeHeader(appString(deal.headerKey), n + QStringLiteral("Header"), card));
  auto* assetRow = new QHBoxLayout;
  assetRow->setSpacing(12);
  auto* picture = new QLabel(card);
  picture->setObjectName(n + QStringLiteral("Image"));
  picture->setPixmap(ShellImages::scaledDown(ShellImages::image(deal.image), QSize(100, 80)));
  assetRow->addWidget(picture);
  QLabel* label = plainLabel(deal.label, 20, QFont::Bold, n + QStringLiteral("Label"), card);
  label->setWordWrap(true);
  assetRow->addWidget(label, 1);
  column->addLayout(assetRow);
  auto* amounts = new QHBoxLayout;
  amounts->setSpacing(16);
  for (const auto& [suffix, value] : deal.amounts) {
    amounts->addWidget(plainLabel(value, 15, QFont::Bold, n + suffix, card));
  }
  amounts->addStretch(1);
  column->addLayout(amounts);
  auto* description = new FittedText(deal.description, AppFonts::font(AppFonts::baloo, 14), 14, 14, 8,
                                     n + QStringLiteral("Description"), card);
  description->prose()->setColour(DialogCard::textColor());
  column->addWidget(description, 1);
  column->addWidget(plainLabel(QStringLiteral("Listing placed at: ") + DateText::dateTime(deal.txDate), 14,
                               QFont::Normal, n + QStringLiteral("Placed"), card));
  column->addWidget(plainLabel(QStringLiteral("Sell TX:"), 14, QFont::Bold, n + QStringLiteral("TxTitle"), card));
  QLabel* hash = plainLabel(deal.txHash, 12, QFont::Normal, n + QStringLiteral("TxHash"), card);
  // Selectable so the player can copy the hash.
  hash->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  hash->setWordWrap(true);
  column->addWidget(hash);
  auto* cancel = new ImageButton(QStringLiteral("assets/buttons/cancel.png"), ImageButton::dialogButtonWidth,
                                 n + QStringLiteral("Cancel"), card);
  auto* confirm = new ImageButton(QStringLiteral("assets/buttons/confirm.png"), ImageButton::dialogButtonWidth,
                                  n + QStringLiteral("Confirm"), card);
  column->addLayout(DialogCard::makeButtonRow({cancel, confirm}));
  // When no route opens, no button is wired and the completion is whatever DialogRoute gives for a
  // null route.
  ModalRoute* route = DialogRoute::open(context, frame, n);
  if (route) {
    QObject::connect(cancel, &QAbstractButton::clicked, route, [route] { route->close(); });
    QObject::connect(confirm, &QAbstractButton::clicked, route, [route, confirm] {
      // Disabled at once so a second tap cannot start a second confirmation while the first runs.
      confirm->setEnabled(false);
      // The route may close (a tap outside) before the confirmation answers; the guarded pointer
      // is null then and the close is skipped.
      const QPointer<ModalRoute> open(route);
      MarketConfirm::run([open](const QString& error) {
        if (error.isEmpty()) {
          // An empty string rather than no value: callers tell success from cancel by whether the
          // result is valid.
          if (open) open->close(QString(QLatin1String("")));
          return;
        }
        // Closed with no value first, then the refusal is raised as an error.
        if (open) open->close();
        globalStateContainer().read(errorProvider).raiseErrorWithParams(error);
      });
    });
  }
  return DialogRoute::completionOf(route);
}

}  // namespace

Completion showSellDialog(QWidget* context, bool drawFlag, const TokenSaleAcceptTx& tx, const MarketViewItem& asset,
                          const MarketItems& item) {
  Deal deal = sellDeal(drawFlag, tx);
  setAsset(deal, asset);
  setOrder(deal, item);
  return open(context, deal);
}

Completion showSellDialog(QWidget* context, bool drawFlag, const TokenSaleAcceptTx& tx,
                          const ShopMarketItems& marketAsset, const ShopMarketItem& marketItem) {
  Deal deal = sellDeal(drawFlag, tx);
  setAsset(deal, marketAsset);
  setOrder(deal, marketItem);
  return open(context, deal);
}

Completion showBuyDialog(QWidget* context, const MarketViewItem& asset, const MarketItems& order, bool faucetFlag,
                         const TokenSaleAcceptTx& tx) {
  Deal deal;
  deal.name = QStringLiteral("buyDialog");
  deal.headerKey =
      faucetFlag ? QStringLiteral("market_buy_dialog_header_faucet") : QStringLiteral("market_buy_dialog_header_token");
  const qint64 offering = tx.askingPrice.value_or(0);
  const qint64 fees = tx.totalCostOfListing.value_or(0);
  // The library's amounts are whole satoshi; a difference past 64 bits stops at the bound.
  qint64 earn = 0;
  // Example: offering 5000 and fees 1200 give earn 3800. When the true difference falls below the
  // 64-bit range (positive fees) earn is the minimum, when above it the maximum.
  if (__builtin_sub_overflow(offering, fees, &earn))
    earn = fees > 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
  // Set before `setOrder`, which puts "Qty: " in front of these three.
  deal.amounts = {{QStringLiteral("Offering"), QStringLiteral("Offering: ") + CurrencyHelper::getStringValue(offering)},
                  {QStringLiteral("Fees"), QStringLiteral("Fees: ") + CurrencyHelper::getStringValue(fees)},
                  {QStringLiteral("Earn"), QStringLiteral("Earn: ") + CurrencyHelper::getStringValue(earn)}};
  setAsset(deal, asset);
  setOrder(deal, order);
  return open(context, deal);
}
