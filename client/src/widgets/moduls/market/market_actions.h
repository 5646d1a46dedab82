#pragma once

// What the market overview asks of the library: every load goes through the
// loaders, which fill the market cells; a failure is reported to the player
// through the error holder and leaves the cells as they were.

#include <QString>

namespace MarketActions {

// The player chose the city `key` ("AL", "CU", "FE", "TI"): it becomes
// `cityProviderMarket`, then the city's market view and inventory load (an
// inventory that cannot be loaded leaves the last one, unreported).
void chooseCity(const QString& key);

// Loads the open orders of asset `code` at `location` into
// `marketItemsProvider` (an empty list when there are none); false when the
// load failed.
bool loadOrders(const QString& code, const QString& location);

// Loads the market view of `location` again; a refusal is reported.
void reloadView(const QString& location);

}  // namespace MarketActions
