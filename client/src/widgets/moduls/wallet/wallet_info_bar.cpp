/*
 * Builds the wallet information bar on InfoBarPanel. refresh walks the pinned items of
 * infoWalletItemsProvider, looks each one up in the current wallet view and hands the panel one
 * LazyCard per match, whose factory builds the card from a copy of the transaction. The panel is
 * told whether the wallet view itself changed, so a pin or unpin keeps cards already made while a
 * reload makes them again. Each card's close cross removes its id from the pinned items, and the
 * watch on that cell runs refresh again.
 */
#include "widgets/moduls/wallet/wallet_info_bar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>

#include "helper/app_fonts.h"
#include "helper/date_text.h"
#include "helper/theme.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/wallet_data_provider.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_images.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/wallet/wallet_actions.h"

namespace {

// A one-line text, cut with an ellipsis.
FittedText* line(const QString& text, int weight, const QString& objectName, QWidget* parent) {
  auto* fitted = new FittedText(text, AppFonts::font(AppFonts::baloo, 14, weight), 14, 14, 1, objectName, parent);
  fitted->setColour(Theme::color(Theme::accent));
  return fitted;
}

// "Label" at the left and `value` at the right.
QHBoxLayout* labelledRow(const QString& label, const QString& value, const QString& objectName, QWidget* parent) {
  auto* row = new QHBoxLayout;
  auto* caption = new QLabel(label, parent);
  caption->setObjectName(objectName + QStringLiteral("Label"));
  // Plain text format keeps the caption from ever being read as rich text.
  caption->setTextFormat(Qt::PlainText);
  caption->setFont(AppFonts::font(AppFonts::baloo, 14));
  QPalette palette = caption->palette();
  palette.setColor(QPalette::WindowText, Theme::color(Theme::accent));
  caption->setPalette(palette);
  row->addWidget(caption);
  FittedText* shown = line(value, QFont::Bold, objectName, parent);
  shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Stretch 1 gives the value all the remaining width, so the caption keeps its natural width and
  // only the value is cut.
  row->addWidget(shown, 1);
  return row;
}

// The pinned id comes separately from tx, so the close callback and every object name use the id
// the item was pinned with.
QWidget* makeCard(qint64 id, const Transaction& tx) {
  const QString suffix = QString::number(id);
  auto* card = new InfoBarCard(200, QStringLiteral("walletInfoCard_") + suffix,
                               [id] { cells().read(infoWalletItemsProvider).removeItemCode(id); });
  auto* head = new QHBoxLayout;
  auto* coin = new QLabel(card);
  coin->setPixmap(
      ShellImages::scaledDown(ShellImages::image(QStringLiteral("assets/icons/bitcoin-cash.png")), QSize(30, 30)));
  head->addWidget(coin, 0, Qt::AlignTop);
  auto* type = new FittedText(tx.TxType.value_or(QString()), AppFonts::font(AppFonts::baloo, 16, QFont::Bold), 16, 16,
                              2, QStringLiteral("walletInfoType_") + suffix, card);
  type->setColour(Theme::color(Theme::accent));
  head->addWidget(type, 1);
  // The stretch factors here, 2 for the head and the buttons and 1 for each labelled row, divide
  // the card's height between its rows.
  card->column()->addLayout(head, 2);
  card->column()->addLayout(labelledRow(QStringLiteral("Time: "), DateText::time(tx.TxDate.value_or(0)),
                                        QStringLiteral("walletInfoTime_") + suffix, card),
                            1);
  const QString ticker = tx.TokenTicker.value_or(QString());
  // The ticker row appears only when TokenTicker is non-empty, so a coin transaction's card has
  // one row fewer.
  if (!ticker.isEmpty()) {
    card->column()->addLayout(
        labelledRow(QStringLiteral("Token ticker: "), ticker, QStringLiteral("walletInfoTicker_") + suffix, card), 1);
  }
  // The hash is copied into both button lambdas, so copy and browse keep the value the card was
  // built with.
  const QString hash = tx.TxHash.value_or(QString());
  auto* buttons = new QHBoxLayout;
  auto* copy =
      new ImageButton(QStringLiteral("assets/buttons/copy.png"), 40, QStringLiteral("walletInfoCopy_") + suffix, card);
  ButtonTooltip::attach(copy, QStringLiteral("Copy hash"));
  QObject::connect(copy, &QAbstractButton::clicked, copy, [hash] { QGuiApplication::clipboard()->setText(hash); });
  auto* browse = new ImageButton(QStringLiteral("assets/buttons/open-in-browser.png"), 40,
                                 QStringLiteral("walletInfoBrowse_") + suffix, card);
  ButtonTooltip::attach(browse, QStringLiteral("Open in browser"));
  QObject::connect(browse, &QAbstractButton::clicked, browse, [hash] { WalletActions::openInBrowser(hash); });
  buttons->addWidget(copy);
  buttons->addWidget(browse);
  buttons->addStretch();
  card->column()->addLayout(buttons, 2);
  return card;
}

// The first transaction of the current view with `id`.
const Transaction* findTransaction(const Shared<WalletData>& wallet, qint64 id) {
  if (!wallet || !wallet->Transactions) return nullptr;
  for (const Transaction& tx : *wallet->Transactions) {
    // ID is compared as an optional with a plain number, so a transaction without ID never
    // matches.
    if (tx.ID == id) return &tx;
  }
  // A pinned id absent from the view gives null, and refresh leaves that item out.
  return nullptr;
}

}  // namespace

WalletInfoBar::WalletInfoBar(QWidget* parent)
    : InfoBarPanel(appString(QStringLiteral("wallet_info_bar")), QStringLiteral("walletInfoBar"), parent) {
  setIntroHeight(200);
  // A pin or an unpin keeps the cards made; a new wallet view makes the cards in view again.
  watch(this, cells().read(infoWalletItemsProvider), [this] { refresh(false); });
  watch(this, cells().read(walletDataProvider), [this] { refresh(true); });
  // A change of chatHiddenProvider only scrolls to the newest card; no card is made again.
  watch(this, cells().read(chatHiddenProvider), [this] { scrollToNewest(); });
  // The first refresh counts as a data change, since no cards exist yet.
  refresh(true);
  scrollToNewest();
}

void WalletInfoBar::refresh(bool dataChanged) {
  const Shared<WalletData>& wallet = cells().value(walletDataProvider);
  QList<LazyCard> cards;
  // Cards follow the order of the pinned items, and every pinned item found in the view gets one.
  for (const InfoWalletItem& entry : *cells().value(infoWalletItemsProvider)) {
    if (const Transaction* tx = findTransaction(wallet, entry.id)) {
      // The factory holds a copy of the transaction, so a card made later still shows the data of
      // this refresh even if the view has been replaced since.
      cards.append(LazyCard{QString::number(entry.id), 200, [id = entry.id, tx = *tx] { return makeCard(id, tx); }});
    }
  }
  setLazyCards(cards, dataChanged);
}
