/*
 * Reads one open order through the key list it shares with the stock and lottery orders, and reads
 * a whole JSON array of such orders into a shared list.
 */
#include "models/backend/market_items.h"

#include "models/field_reader.h"

MarketItems MarketItems::fromJson(const JsonValue& object) {
  return readFields<MarketItems>(object, "MarketItems", marketOrderKeys);
}

SharedList<MarketItems> marketItemsFromJson(const QString& text) {
  return listFromJsonText<MarketItems>(text, "MarketItems");
}
