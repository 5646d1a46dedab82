/*
 * Parses the research list just as the factory list is parsed, through the same work-item keys and
 * ore keys.
 */
#include "models/game/research_items.h"

#include "models/field_reader.h"

ResearchItems ResearchItems::fromJson(const JsonValue& object) {
  return readFields<ResearchItems>(object, "ResearchItems", workItemKeys);
}

SharedList<ResearchItems> researchItemsFromJson(const QString& text) {
  return listFromJsonText<ResearchItems>(text, "ResearchItems");
}
