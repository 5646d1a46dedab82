#pragma once

#include "models/ore_amounts.h"
#include "models/record_types.h"

// The products a factory can be set to make (`gGetAvailabeFactoryItems`, a JSON array), and the ore price
// both work lists use.

// An ore price in the factory and research lists.
struct Cost : OreAmounts {
  static Cost fromJson(const JsonValue& object);
};

// The keys a factory product and a research share, in their order.
struct WorkItem {
  OptText code;  // the work list marks the chosen item by it
  OptText label;
  OptText imgUrl;
  OptInt tier;
  OptText description;
  OptBool researchDone;
  OptInt workRequired;
  Shared<Cost> cost;  // ore price of the work
};

inline constexpr auto workItemKeys =
    std::make_tuple("code", &WorkItem::code, "label", &WorkItem::label, "imgUrl", &WorkItem::imgUrl, "tier",
                    &WorkItem::tier, "description", &WorkItem::description, "researchDone", &WorkItem::researchDone,
                    "workRequired", &WorkItem::workRequired, "cost", &WorkItem::cost);

// One product a factory can make.
struct FactoryItems : WorkItem {
  static FactoryItems fromJson(const JsonValue& object);
};

SharedList<FactoryItems> factoryItemsFromJson(const QString& text);
