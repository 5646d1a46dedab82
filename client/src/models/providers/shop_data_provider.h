#pragma once

#include "models/providers/global_state.h"
#include "models/backend/shop_content_data.h"
#include "models/backend/shop_market_items.h"
#include "models/providers/record_holder.h"

// The shop catalogue; none until the first load.
class ShopDataNotifier final : public RecordHolder<ShopContent> {
 public:
  explicit ShopDataNotifier(StateContainer&) {}
  // Nothing happens when given the very object already held.
  void fillShop(Shared<ShopContent> shop) { fill(std::move(shop)); }
};

// The stock and the two lotteries: none until the first load; `setNull`
// (nothing on offer) makes a record with every field absent.
class ShopMarketItemsHolder : public RecordHolder<ShopMarketItems> {
 public:
  // Nothing happens when given the very object already held.
  void fillMarketData(Shared<ShopMarketItems> items) { fill(std::move(items)); }
};

class StockItemsNotifier final : public ShopMarketItemsHolder {
 public:
  explicit StockItemsNotifier(StateContainer&) {}
};

class SilverLotteryNotifier final : public ShopMarketItemsHolder {
 public:
  explicit SilverLotteryNotifier(StateContainer&) {}
};

class GoldLotteryNotifier final : public ShopMarketItemsHolder {
 public:
  explicit GoldLotteryNotifier(StateContainer&) {}
};

inline const CellDef<ShopDataNotifier> shopDataProvider = holderCell<ShopDataNotifier>("shopDataProvider");
inline const CellDef<StockItemsNotifier> stockItemsProvider = holderCell<StockItemsNotifier>("stockItemsProvider");
inline const CellDef<SilverLotteryNotifier> silverLotteryProvider =
    holderCell<SilverLotteryNotifier>("silverLotteryProvider");
inline const CellDef<GoldLotteryNotifier> goldLotteryProvider = holderCell<GoldLotteryNotifier>("goldLotteryProvider");
