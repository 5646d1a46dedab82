#pragma once

// The loaders of the views the pages show. Each call asks the game library
// for one view through this thread's facade, decodes it and hands it to its
// data holder. The library answers at once, so a loader's work is done when
// the call returns; a failure (the answer does not decode) leaves the holder
// as it was and reaches the caller as an exception. UI thread only.

#include <QString>

#include "models/backend/market_items.h"
#include "models/providers/global_state.h"

class FetchDataApi {
 public:
  // An empty location asks for the player's default location.
  void getInventoryData(const QString& location = QString());
  void getMarketData(const QString& location = QString());
  void getMeldData();
  void getAchievementData();
  void getShopData();
  void getWalletData();
  // "null" (no open orders) makes the holder's list empty.
  void getMarketItems(const QString& code, const QString& location);
  // The open orders of `code` at `location` as they are now, holder left
  // alone ("null": an empty list).
  SharedList<MarketItems> readMarketItems(const QString& code, const QString& location);
  // "" (nothing on offer) makes the holder's record empty.
  void getStockItems();
  void getSilverLotteryItems();
  void getGoldLotteryItems();
  void getAutoReleaseData();

  // The first full data set: inventory, melds, market, shop, achievements
  // and wallet, in that order, then `allDataLoadedProvider` := true.
  void loadAll();
};

// The first full data set is loaded: the splash screen gives way to the
// main layout.
inline const CellDef<Cell<bool>> allDataLoadedProvider = simpleCell("allDataLoadedProvider", false);
