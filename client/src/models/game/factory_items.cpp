/*
 * Parses the factory's product list: each element is read with the work-item keys, and its cost
 * with the ore keys.
 */
#include "models/game/factory_items.h"

#include "models/field_reader.h"

Cost Cost::fromJson(const JsonValue& object) { return readFields<Cost>(object, "Cost", oreAmountKeys); }

FactoryItems FactoryItems::fromJson(const JsonValue& object) {
  return readFields<FactoryItems>(object, "FactoryItems", workItemKeys);
}

SharedList<FactoryItems> factoryItemsFromJson(const QString& text) {
  return listFromJsonText<FactoryItems>(text, "FactoryItems");
}
