#pragma once

#include "models/record_types.h"

// Statistics of the routes (`gGetNewsFeed`). Its caller handles the answer "null" (no research centre) before
// parsing.

struct InventoryInfo {
  OptInt tier;
  OptInt totalQuantity;

  static InventoryInfo fromJson(const JsonValue& object);
};

// Statistics of one route.
struct RouteInfo {
  OptText startPoint;
  OptText destinationPoint;
  OptInt totalFishingBoats;
  OptInt totalPirateBoats;
  OptInt totalDestroyedFishingBoats;
  OptInt totalDestroyedPirateBoats;
  SharedList<InventoryInfo> inventoryInfo;  // cargo on the route by tier

  static RouteInfo fromJson(const JsonValue& object);
};

struct NewsFeed {
  SharedList<RouteInfo> routeInfo;  // absent means no news

  static NewsFeed fromJson(const JsonValue& object);
};

Shared<NewsFeed> newsFeedFromJson(const QString& text);
