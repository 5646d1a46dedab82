/*
 * Parses the route statistics: NewsFeed holds a list of RouteInfo, each route holds a list of
 * InventoryInfo, and each level is read by its own fromJson with the keys paired to its members.
 */
#include "models/game/news_feed.h"

#include "models/field_reader.h"

InventoryInfo InventoryInfo::fromJson(const JsonValue& object) {
  return readFields<InventoryInfo>(object, "InventoryInfo", "tier", &InventoryInfo::tier, "totalQuantity",
                                   &InventoryInfo::totalQuantity);
}

// The inventoryInfo list is filled element by element through InventoryInfo::fromJson.
RouteInfo RouteInfo::fromJson(const JsonValue& object) {
  return readFields<RouteInfo>(object, "RouteInfo", "startPoint", &RouteInfo::startPoint, "destinationPoint",
                               &RouteInfo::destinationPoint, "totalFishingBoats", &RouteInfo::totalFishingBoats,
                               "totalPirateBoats", &RouteInfo::totalPirateBoats, "totalDestroyedFishingBoats",
                               &RouteInfo::totalDestroyedFishingBoats, "totalDestroyedPirateBoats",
                               &RouteInfo::totalDestroyedPirateBoats, "inventoryInfo", &RouteInfo::inventoryInfo);
}

NewsFeed NewsFeed::fromJson(const JsonValue& object) {
  return readFields<NewsFeed>(object, "NewsFeed", "routeInfo", &NewsFeed::routeInfo);
}

// Reads the whole answer text as one NewsFeed object, unlike the factory and research lists, which
// are arrays.
Shared<NewsFeed> newsFeedFromJson(const QString& text) { return recordFromJsonText<NewsFeed>(text, "NewsFeed"); }
