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
#include "widgets/kit/picture_tile.h"

namespace {

// The counts line of a tile that shows one count only.
QString singleCount(const MarketCardSpec& spec) {
  if (spec.listingCount != 0) return QStringLiteral("B:") + QString::number(spec.listingCount);
  if (spec.biddingCount != 0) return QStringLiteral("S:") + QString::number(spec.biddingCount);
  return QString();
}

}  // namespace

QWidget* makeMarketCard(const MarketCardSpec& spec) {
  QStringList lines{spec.label};
  if (spec.showCounters) {
    lines << QStringLiteral("S:") + QString::number(spec.biddingCount) + QStringLiteral("  B:") +
                 QString::number(spec.listingCount);
  }
  if (spec.showPrice) lines << QStringLiteral("1 BCH");
  if (spec.onlySellOrBuy) lines << singleCount(spec);
  PictureTile::Look look;
  look.maxLines = static_cast<int>(lines.size());
  look.pictureShare = 0.55;
  const auto onTap = spec.onTap;
  return new PictureTile(QStringLiteral("shopCard_") + spec.section, spec.image, lines.join(QLatin1Char('\n')), look,
                         [onTap, code = spec.code, section = spec.section] {
                           if (onTap) onTap(code, section, QString());
                         });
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
