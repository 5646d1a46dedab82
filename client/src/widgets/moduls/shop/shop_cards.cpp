/*
 * Builds shop widgets from plain values. makeMarketCard copies a spec's counters and flags into
 * MarketListItem options. makeShopTable picks StockListDetail for "STOCK" and LotteryListDetail
 * otherwise, then wires the table's back and info signals. makeShopOrderCard builds a pinned-order
 * card whose close removes it from infoShopItemsProvider by id.
 */
#include "widgets/moduls/shop/shop_cards.h"

#include "models/providers/info_bar_holders.h"
#include "widgets/moduls/market/market_info_bar.h"
#include "widgets/moduls/market/market_list_item.h"
#include "widgets/moduls/shop/lottery_list_detail.h"
#include "widgets/moduls/shop/stock_list_detail.h"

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
  // Any section other than "STOCK" yields a draw table, and LotteryListDetail in turn shows the
  // silver draw for anything but "GOLD-LOTTERY".
  ShopOrderTable* table = section == QLatin1String("STOCK")
                              ? static_cast<ShopOrderTable*>(new StockListDetail(code, section))
                              : static_cast<ShopOrderTable*>(new LotteryListDetail(code, section));
  // Both connections use the table as context, so they end with it. An empty back function is
  // skipped.
  QObject::connect(table, &ShopOrderTable::backRequested, table, [back] {
    if (back) back();
  });
  // Pinning keys the info bar entry by the card's id, the same id that makeShopOrderCard's close
  // cross later removes.
  QObject::connect(table, &ShopOrderTable::infoRequested, table, [](const MarketInfoBarItem& card) {
    globalStateContainer().read(infoShopItemsProvider).addMarketItem(card.id, card);
  });
  return table;
}

QWidget* makeShopOrderCard(const MarketInfoBarItem& order) {
  return new MarketInfoBarCard(order, QStringLiteral("shopInfo"),
                               [id = order.id] { globalStateContainer().read(infoShopItemsProvider).removeItem(id); });
}
