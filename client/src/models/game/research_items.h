#pragma once

#include "models/game/factory_items.h"
#include "models/record_types.h"

// The research a research centre can be given (`gGetAvailableResearchItems`, a JSON array).

// One research a research centre can be given.
struct ResearchItems : WorkItem {
  static ResearchItems fromJson(const JsonValue& object);
};

SharedList<ResearchItems> researchItemsFromJson(const QString& text);
