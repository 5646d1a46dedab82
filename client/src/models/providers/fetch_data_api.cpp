/*
 * Implements the view loaders: each asks the backend facade for a view, decodes it with the
 * matching fromJson function and passes the result to its holder in the container from cells().
 * Decoding runs before the holder is read, so a decode that throws leaves the holder untouched.
 * The stock and lottery views share loadShopMarketItems, and market items have their own "null"
 * handling. loadAll runs six loaders in order and raises the loaded flag only when none throws.
 */
#include "models/providers/fetch_data_api.h"

#include <memory>
#include <vector>

#include "api/backend.h"
#include "models/providers/achievement_data_provider.h"
#include "models/providers/autorelease_data_provider.h"
#include "models/providers/inventory_data_provider.h"
#include "models/providers/market_data_provider.h"
#include "models/providers/meld_data_provider.h"
#include "models/providers/shop_data_provider.h"
#include "models/providers/wallet_data_provider.h"

namespace {

Backend& facade() { return Backend::backendFacade(); }

// The stock and lottery views answer "" when nothing is on offer.
template <class H>
void loadShopMarketItems(const CellDef<H>& holder, const QString& answer) {
  // Only an empty answer clears the holder through setNull; any other text, "null" included, goes
  // to the decoder.
  if (answer.isEmpty()) {
    cells().read(holder).setNull();
    return;
  }
  cells().read(holder).fillMarketData(shopMarketItemsFromJson(answer));
}

}  // namespace

void FetchDataApi::getInventoryData(const QString& location) {
  auto view = inventoryContentFromJson(facade().Inventory.gGetInventoryView(location));
  cells().read(inventoryDataProvider).fillInventory(view);
}

void FetchDataApi::getMarketData(const QString& location) {
  auto view = marketViewFromJson(facade().Market.mGetMarketView(location));
  cells().read(marketDataProvider).fillMarketData(view);
}

void FetchDataApi::getMeldData() {
  cells().read(meldDataProvider).fillMelds(meldContentFromJson(facade().Inventory.iGetMeldView()));
}

void FetchDataApi::getAchievementData() {
  auto list = achievementDataFromJson(facade().Game.gGetPlayerAchivementView());
  cells().read(achievementDataProvider).fillAchievement(list);
}

void FetchDataApi::getShopData() {
  cells().read(shopDataProvider).fillShop(shopContentFromJson(facade().Shop.sGetShopView()));
}

void FetchDataApi::getWalletData() {
  auto view = walletDataFromJson(facade().Wallet.wGetWalletView());
  cells().read(walletDataProvider).fillWalletData(view);
}

void FetchDataApi::getMarketItems(const QString& code, const QString& location) {
  const QString answer = facade().Market.mGetMarketItemsView(location, code);
  // Only the exact text "null" clears the list; an empty answer goes to the decoder.
  if (answer == QLatin1String("null")) {
    cells().read(marketItemsProvider).setNull();
    return;
  }
  cells().read(marketItemsProvider).fillMarketData(marketItemsFromJson(answer));
}

SharedList<MarketItems> FetchDataApi::readMarketItems(const QString& code, const QString& location) {
  const QString answer = facade().Market.mGetMarketItemsView(location, code);
  // Sends the same request as getMarketItems but returns the list instead of storing it; "null"
  // yields a fresh empty vector, not a null pointer.
  if (answer == QLatin1String("null")) return std::make_shared<const std::vector<MarketItems>>();
  return marketItemsFromJson(answer);
}

void FetchDataApi::getStockItems() { loadShopMarketItems(stockItemsProvider, facade().Market.mGetStockItemsView()); }

void FetchDataApi::getSilverLotteryItems() {
  loadShopMarketItems(silverLotteryProvider, facade().Market.mGetSilverLotteryItemsView());
}

void FetchDataApi::getGoldLotteryItems() {
  loadShopMarketItems(goldLotteryProvider, facade().Market.mGetGoldLotteryItemsView());
}

void FetchDataApi::getAutoReleaseData() {
  auto list = autoReleaseDataFromJson(facade().Inventory.getAutoReleaseSettings());
  cells().read(autoreleaseDataProvider).fillData(list);
}

void FetchDataApi::loadAll() {
  // Each loader uses its default location; an exception from any step skips the rest, and the
  // loaded flag stays false.
  getInventoryData();
  getMeldData();
  getMarketData();
  getShopData();
  getAchievementData();
  getWalletData();
  // Written last, so the splash screen gives way only once all six holders are filled.
  cells().write(allDataLoadedProvider, true);
}
