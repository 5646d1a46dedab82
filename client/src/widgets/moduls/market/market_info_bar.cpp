/*
 * Builds the cards of pinned market orders and the panel that lists them. The bar rebuilds every
 * card from `infoMarketItemsProvider` whenever that cell changes, and each card's close cross
 * removes its own entry from the same cell by id and flag, which in turn triggers that rebuild.
 * When the bar is made, and at each `gameDataProvider` update, orders that have left their market
 * are dropped inside `guarded`, so a failure there is reported without stopping the bar. A card
 * watches the preferences cell only to redraw its amount line.
 */
#include "widgets/moduls/market/market_info_bar.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "helper/app_fonts.h"
#include "helper/currency_helper.h"
#include "helper/date_text.h"
#include "helper/explorer_link.h"
#include "helper/guard.h"
#include "helper/theme.h"
#include "models/providers/game_data_provider.h"
#include "models/providers/preferences.h"
#include "widgets/common_widgets/button_tooltip.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/market/gone_orders.h"

namespace {

constexpr int cardHeight = 200;
constexpr int buttonSide = 40;

QLabel* smallText(const QString& text, const QString& objectName, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setFont(AppFonts::font(AppFonts::baloo, 13));
  label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::css(Theme::accent)));
  return label;
}

// The transaction line: one line the player can select and copy from.
QLineEdit* hashText(const QString& text, const QString& objectName, QWidget* parent) {
  auto* line = new QLineEdit(text, parent);
  line->setObjectName(objectName);
  line->setReadOnly(true);
  line->setFrame(false);
  // Puts the cursor at the start so a hash longer than the line shows its beginning.
  line->setCursorPosition(0);
  line->setFont(AppFonts::font(AppFonts::baloo, 12));
  line->setStyleSheet(
      QStringLiteral("QLineEdit { color: %1; background: transparent; border: none; }").arg(Theme::css(Theme::accent)));
  return line;
}

// A bid and a listing can share an id, so the flag is part of the key: id 7 gives "7_bid" for a
// bid and "7_sell" for a listing, and their object names differ.
QString keyOf(const MarketInfoBarItem& item) {
  return QString::number(item.id) + (item.buyOfferFlag ? QStringLiteral("_bid") : QStringLiteral("_sell"));
}

}  // namespace

MarketInfoBarCard::MarketInfoBarCard(const MarketInfoBarItem& item, const QString& name, std::function<void()> onClose,
                                     QWidget* parent)
    : InfoBarCard(cardHeight, name + QStringLiteral("Card_") + keyOf(item), std::move(onClose), parent), m_item(item) {
  const QString key = keyOf(item);
  setPicture(item.assetImgUrl, 70);
  QVBoxLayout* column = this->column();
  column->setSpacing(2);
  auto* label = new FittedText(item.assetLabel, AppFonts::font(AppFonts::baloo, 16, QFont::Bold), 16, 16, 1,
                               name + QStringLiteral("Label_") + key, this);
  m_amount = new FittedText(amountText(), AppFonts::font(AppFonts::baloo, 16, QFont::Bold), 16, 16, 1,
                            name + QStringLiteral("Amount_") + key, this);
  m_amount->setAlignment(Qt::AlignRight);
  column->addWidget(label);
  column->addWidget(m_amount);
  column->addWidget(smallText(QStringLiteral("Listing placed at: ") + DateText::weekdayDateTime(item.txDate),
                              name + QStringLiteral("Placed_") + key, this));
  column->addWidget(
      hashText((item.buyOfferFlag ? QStringLiteral("BiddingTx: ") : QStringLiteral("SellTx: ")) + item.txHash,
               name + QStringLiteral("Tx_") + key, this));
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(10);
  auto* copy = new ImageButton(QStringLiteral("assets/buttons/copy.png"), QSize(buttonSide, buttonSide),
                               name + QStringLiteral("Copy_") + key, this);
  ButtonTooltip::attach(copy, QStringLiteral("Copy hash"));
  auto* open = new ImageButton(QStringLiteral("assets/buttons/open-in-browser.png"), QSize(buttonSide, buttonSide),
                               name + QStringLiteral("Open_") + key, this);
  ButtonTooltip::attach(open, QStringLiteral("Open in browser"));
  // The handler captures its own copy of the hash, so it does not read the card's item when
  // clicked.
  connect(copy, &QAbstractButton::clicked, this, [hash = item.txHash] { QApplication::clipboard()->setText(hash); });
  connect(open, &QAbstractButton::clicked, this, [hash = item.txHash] { launchURL(hash); });
  buttons->addWidget(copy);
  buttons->addWidget(open);
  buttons->addStretch(1);
  column->addLayout(buttons);
  column->addStretch(1);
  // Only the amount follows the display unit.
  watch(this, cells().read(sharedPrefsProvider), [this] { m_amount->setText(amountText()); });
}

QString MarketInfoBarCard::amountText() const {
  // Quantity 5 gives "x5 / " followed by the price as `CurrencyHelper` formats it in the current
  // display unit; the watch above calls this again when the unit changes.
  return QLatin1Char('x') + QString::number(m_item.tokenQuantity) + QStringLiteral(" / ") +
         CurrencyHelper::getStringValue(m_item.price);
}

void MarketInfoBarCard::launchURL(const QString& txHash) { ExplorerLink::openTxPage(txHash); }

MarketInfoBar::MarketInfoBar(QWidget* parent)
    : InfoBarPanel(appString(QStringLiteral("market_info_bar")), QStringLiteral("marketInfoBar"), parent) {
  watch(this, cells().read(infoMarketItemsProvider), [this] { refresh(); });
  // Showing or hiding the chat scrolls the bar back to its newest card.
  watch(this, cells().read(chatHiddenProvider), [this] { scrollToNewest(); });
  // Orders that left their market meanwhile, and later at each loop answer.
  const auto dropGone = [] { guarded("information bar's gone orders", [] { GoneOrders::dropFromBar(); }); };
  listen(this, cells().read(gameDataProvider), [dropGone](const auto&) { dropGone(); });
  // Runs once before the first `refresh`, so orders already gone when the bar opens are dropped
  // from the cell before cards are built for them.
  dropGone();
  refresh();
  scrollToNewest();
}

void MarketInfoBar::refresh() {
  QList<QWidget*> cards;
  // Builds a fresh card for every pinned entry; there is no reuse of earlier cards.
  for (const InfoMarketItem& entry : *cells().value(infoMarketItemsProvider)) {
    cards.append(
        new MarketInfoBarCard(entry.card, QStringLiteral("marketInfo"), [id = entry.id, flag = entry.buyOfferFlag] {
          // The close cross only edits the cell; the watch on `infoMarketItemsProvider` then
          // rebuilds the whole bar without this entry.
          cells().read(infoMarketItemsProvider).removeItemCode(id, flag);
        }));
  }
  // Replaces the panel's previous cards with this list.
  setCards(cards);
}
