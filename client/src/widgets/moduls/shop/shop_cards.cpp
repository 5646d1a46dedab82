#include "widgets/moduls/shop/shop_cards.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QDateTime>
#include <QLocale>
#include <QVBoxLayout>

#include "helper/app_fonts.h"
#include "helper/currency_helper.h"
#include "models/providers/info_bar_holders.h"
#include "widgets/kit/fitted_text.h"
#include "widgets/kit/image_button.h"
#include "widgets/kit/info_bar_panel.h"
#include "widgets/moduls/market/market_list_item.h"

QWidget* makeMarketCard(const MarketCardSpec& spec) {
  MarketListItem::Options options;
  options.listingCount = spec.listingCount;
  options.biddingCount = spec.biddingCount;
  options.showCounters = spec.showCounters;
  options.showPrice = spec.showPrice;
  options.onlySellOrBuy = spec.onlySellOrBuy;
  return new MarketListItem(spec.code, spec.section, spec.onTap, spec.image, spec.label, options);
}

QWidget* makeShopTable(const QString& code, const QString& section, std::function<void()> back) {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("shopTable_") + section);
  auto* backButton =
      new ImageButton(QStringLiteral("assets/buttons/back.png"), 60, QStringLiteral("shopTableBack"), page);
  QObject::connect(backButton, &QAbstractButton::clicked, page, [back] {
    if (back) back();
  });
  auto* title = new QLabel(code, page);
  title->setTextFormat(Qt::PlainText);
  title->setFont(AppFonts::font(AppFonts::baloo, 20, QFont::DemiBold));
  title->setStyleSheet(QStringLiteral("color: white;"));
  auto* row = new QHBoxLayout;
  row->addWidget(backButton);
  row->addWidget(title, 1);
  auto* column = new QVBoxLayout(page);
  column->addLayout(row);
  column->addStretch(1);
  return page;
}

QWidget* makeShopOrderCard(const MarketInfoBarData& order) {
  auto* card = new InfoBarCard(200, QStringLiteral("shopOrderCard_") + QString::number(order.id),
                               [id = order.id] { globalStateContainer().read(infoShopItemsProvider).removeItem(id); });
  card->setPicture(order.image, 70);
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  const QDateTime placed = QDateTime::fromSecsSinceEpoch(order.txDate);
  const QStringList lines{
      order.label,
      QStringLiteral("x") + QString::number(order.quantity) + QStringLiteral(" / ") +
          CurrencyHelper::getStringValue(order.price),
      QStringLiteral("Listing placed at: ") + us.toString(placed, QStringLiteral("ddd, MMM d, yyyy")) +
          QLatin1Char(' ') + us.toString(placed, QStringLiteral("HH:mm")),
      (order.buyOfferFlag ? QStringLiteral("BiddingTx: ") : QStringLiteral("SellTx: ")) + order.txHash};
  for (const QString& line : lines) {
    card->column()->addWidget(new FittedText(line, AppFonts::font(AppFonts::baloo, 13), 13, 9, 2, QString(), card));
  }
  return card;
}
