/*
 * Collects the record parsers into one named list of callables that all take a QString and ignore
 * what they return. Each parser keeps its own return type, so the entry template wraps it in a
 * lambda that throws the result away. FightLogEntry has no from-text parser, so its row decodes
 * the text first and then reads the decoded value. The list is built once, on first use, and every
 * caller gets the same vector.
 */
#pragma once

// Every parse function from text, by name, as one callable each: the robustness
// test and the fuzz target feed them the same texts.
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "models/backend/a_loop.h"
#include "models/backend/achievement_data.h"
#include "models/backend/autorelease_data.h"
#include "models/backend/combat_spoils.h"
#include "models/backend/fishing_content_data.h"
#include "models/backend/inventory_content_data.h"
#include "models/backend/inventory_item_options.h"
#include "models/backend/market_items.h"
#include "models/backend/market_view_data.h"
#include "models/backend/meld_content_data.h"
#include "models/backend/meld_info_data.h"
#include "models/backend/message_strings.h"
#include "models/backend/shop_cart_data.h"
#include "models/backend/shop_content_data.h"
#include "models/backend/shop_market_items.h"
#include "models/backend/token_balance.h"
#include "models/backend/token_sale_accept_tx.h"
#include "models/backend/veh_price_to_repair.h"
#include "models/backend/wallet_data.h"
#include "models/field_reader.h"
#include "models/game/available_equipment.h"
#include "models/game/battle_log.h"
#include "models/game/city_options.h"
#include "models/game/facility_options.h"
#include "models/game/factory_items.h"
#include "models/game/inventory_capacity.h"
#include "models/game/news_feed.h"
#include "models/game/research_items.h"
#include "models/game/vehicle_options.h"
#include "models/game/world_loop.h"

namespace parse_entry_points {

using ParseText = std::function<void(const QString&)>;

// Accepts any callable that takes a QString, whether a function or a lambda. Whatever type F
// returns, the entry comes out as the same ParseText, so different parsers can share one vector.
template <class F>
ParseText entry(F parse) {
  // The parser is captured by value, so the entry does not depend on the caller's object. Casting
  // the result to void drops the parsed record, and only an exception thrown by parsing reaches
  // the caller.
  return [parse](const QString& text) { (void)parse(text); };
}

// Each pair holds the parser's name as a string literal and its wrapped callable. Callers can use
// the name to report which parser failed on a text.
inline const std::vector<std::pair<const char*, ParseText>>& entryPoints() {
  // A function-local static is initialized on the first call, and C++11 makes that initialization
  // thread-safe. Later calls return the same vector without rebuilding the std::function objects.
  static const std::vector<std::pair<const char*, ParseText>> all = {
      {"aLoopFromJson", entry(aLoopFromJson)},
      {"aLoopContentFromJson", entry(aLoopContentFromJson)},
      {"worldLoopFromJson", entry(worldLoopFromJson)},
      {"vehicleFromJson", entry(vehicleFromJson)},
      {"vehicleOptionsFromJson", entry(vehicleOptionsFromJson)},
      {"cityOptionsFromJson", entry(cityOptionsFromJson)},
      {"facilityOptionsFromJson", entry(facilityOptionsFromJson)},
      {"factoryItemsFromJson", entry(factoryItemsFromJson)},
      {"researchItemsFromJson", entry(researchItemsFromJson)},
      {"availableEquipmentFromJson", entry(availableEquipmentFromJson)},
      {"inventoryCapacityFromJson", entry(inventoryCapacityFromJson)},
      {"vehicleRepairPriceFromJson", entry(vehicleRepairPriceFromJson)},
      {"FightLogEntry::fromJson",
       entry([](const QString& t) { return FightLogEntry::fromJson(decodeJsonText(t, "FightLogEntry")); })},
      {"assetLookupFromJson", entry(assetLookupFromJson)},
      {"newsFeedFromJson", entry(newsFeedFromJson)},
      {"inventoryContentFromJson", entry(inventoryContentFromJson)},
      {"inventoryItemOptionsFromJson", entry(inventoryItemOptionsFromJson)},
      {"meldContentFromJson", entry(meldContentFromJson)},
      {"meldInfoDataFromJson", entry(meldInfoDataFromJson)},
      {"achievementDataFromJson", entry(achievementDataFromJson)},
      {"autoReleaseDataFromJson", entry(autoReleaseDataFromJson)},
      {"marketViewFromJson", entry(marketViewFromJson)},
      {"marketItemsFromJson", entry(marketItemsFromJson)},
      {"shopMarketItemsFromJson", entry(shopMarketItemsFromJson)},
      {"shopContentFromJson", entry(shopContentFromJson)},
      {"shopCartFromJson", entry(shopCartFromJson)},
      {"tokenSaleAcceptTxFromJson", entry(tokenSaleAcceptTxFromJson)},
      {"walletDataFromJson", entry(walletDataFromJson)},
      {"tokenBalanceFromJson", entry(tokenBalanceFromJson)},
      {"fishingContentFromJson", entry(fishingContentFromJson)},
      {"messageStringsFromJson", entry(messageStringsFromJson)},
  };
  // Returns a reference to the static vector, which lives until the program ends, so callers must
  // not modify it.
  return all;
}

}  // namespace parse_entry_points
