#pragma once

// The market page's information bar: the orders pinned with the Info buttons
// of an order book, in pinning order, or the intro card with the app string
// "market_info_bar" while none is pinned. Each card shows the asset, the
// quantity and price ("x5 / 2,200 Sat", redrawn when the display unit
// changes), when the order was placed, its transaction hash with a button
// that copies it and one that opens it in the block explorer, and a close
// cross that unpins it. A pinned order of an order book that has left its
// market (withdrawn or taken by a trader) leaves the bar at the next loop
// answer.

#include <QString>

#include <functional>

#include "models/providers/info_bar_holders.h"
#include "widgets/kit/info_bar_panel.h"

class FittedText;

// The card of one pinned order, 200 high. `name` prefixes the object names
// of the card and its parts (`name` + "Card_" + key, "Label_", "Amount_",
// "Placed_", "Tx_", "Copy_", "Open_"; the key is the id and "_bid" or
// "_sell"); `onClose` is what the close cross does (the bar it belongs to
// unpins it: the market bar by id and flag, the shop bar by id). The shop
// bar's order cards are made with this class too.
class MarketInfoBarCard : public InfoBarCard {
  Q_OBJECT

 public:
  MarketInfoBarCard(const MarketInfoBarItem& item, const QString& name, std::function<void()> onClose,
                    QWidget* parent = nullptr);

  const MarketInfoBarItem& item() const { return m_item; }
  // "x" quantity " / " price in the current display unit.
  QString amountText() const;

  // Opens the explorer page of `txHash`; nothing shows when that fails.
  static void launchURL(const QString& txHash);

 private:
  MarketInfoBarItem m_item;
  FittedText* m_amount;
};

class MarketInfoBar : public InfoBarPanel {
  Q_OBJECT

 public:
  explicit MarketInfoBar(QWidget* parent = nullptr);

 private:
  void refresh();
};
