#pragma once

// The pieces of the shop list that other screens provide: the asset tile of
// the draw, stock and new-token cards, and the draw and stock tables a card
// opens. Each is made in one place, here.

#include <QString>
#include <QWidget>

#include <functional>

struct MarketCardSpec {
  QString code;
  QString section;
  // Called with the code, the section key and the location ("" here).
  std::function<void(const QString& code, const QString& section, const QString& location)> onTap;
  QString image;
  QString label;
  qint64 listingCount = 0;
  qint64 biddingCount = 0;
  bool showCounters = true;
  bool showPrice = false;
  bool onlySellOrBuy = false;
};

// The market's asset tile of `spec` (named "marketListItem_" + section + "_" + code).
QWidget* makeMarketCard(const MarketCardSpec& spec);

// The table of the draw ("GOLD-LOTTERY", "SILVER-LOTTERY") or of the stocks
// ("STOCK") of asset `code`; its back button runs `back`.
QWidget* makeShopTable(const QString& code, const QString& section, std::function<void()> back);

struct MarketInfoBarItem;
// The card of a pinned draw or stock order in the shop information bar; its
// close cross unpins it from that bar.
QWidget* makeShopOrderCard(const MarketInfoBarItem& order);
