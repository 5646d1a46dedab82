/*
 * Holds the open orders of one asset as a shared list, and replaces that list instead of editing
 * it.
 */
#include "models/providers/market_data_provider.h"

void MarketItemsNotifier::fillMarketData(SharedList<MarketItems> list) {
  if (list == state()) return;
  replaceState(std::move(list));
}

void MarketItemsNotifier::setNull() { replaceState(std::make_shared<const std::vector<MarketItems>>()); }

void MarketItemsNotifier::removeItem(qint64 id) {
  if (!state()) return;
  std::vector<MarketItems> remaining;
  // For example, ids 4, 7, 4 with id 4 leave [7]. A new list is installed even when nothing
  // matched.
  for (const MarketItems& item : *state())
    if (item.ID != id) remaining.push_back(item);
  replaceState(std::make_shared<const std::vector<MarketItems>>(std::move(remaining)));
}
