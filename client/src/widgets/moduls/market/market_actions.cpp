#include "widgets/moduls/market/market_actions.h"

#include <optional>

#include "helper/guard.h"
#include "models/providers/error_provider.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/page_location_cells.h"

namespace MarketActions {

void chooseCity(const QString& key) {
  globalStateContainer().write(cityProviderMarket, std::optional<QString>(key));
  reloadView(key);
  // A city where the player holds nothing answers no inventory: the last one
  // stays, as on the inventory page's own city choice.
  guarded("market city inventory", [&] { FetchDataApi().getInventoryData(key); });
}

bool loadOrders(const QString& code, const QString& location) {
  bool loaded = false;
  reported([&] {
    FetchDataApi().getMarketItems(code, location);
    loaded = true;
  });
  return loaded;
}

void reloadView(const QString& location) {
  reported([&] { FetchDataApi().getMarketData(location); });
}

}  // namespace MarketActions
