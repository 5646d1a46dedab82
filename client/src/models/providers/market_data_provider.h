#pragma once

#include <QtGlobal>

#include "models/providers/global_state.h"
#include "models/backend/market_items.h"
#include "models/backend/market_view_data.h"
#include "models/providers/record_holder.h"

// The market of one location; none until the first load.
class MarketDataNotifier final : public RecordHolder<MarketView> {
 public:
  explicit MarketDataNotifier(StateContainer&) {}
  // Nothing happens when given the very object already held.
  void fillMarketData(Shared<MarketView> view) { fill(std::move(view)); }
};

// The open orders of one asset; none until the first load.
class MarketItemsNotifier final : public Holder<SharedList<MarketItems>> {
 public:
  explicit MarketItemsNotifier(StateContainer&) : Holder(nullptr) {}

  // Nothing happens when given the very list already held.
  void fillMarketData(SharedList<MarketItems> list);
  // The state becomes a new empty list.
  void setNull();
  // Drops every order with `id`; nothing happens while no list is held.
  void removeItem(qint64 id);
};

inline const CellDef<MarketDataNotifier> marketDataProvider = holderCell<MarketDataNotifier>("marketDataProvider");
inline const CellDef<MarketItemsNotifier> marketItemsProvider = holderCell<MarketItemsNotifier>("marketItemsProvider");
