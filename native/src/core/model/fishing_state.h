#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/state_json.h"

// A fishing trip between its start and its end (rules/inventory_rules.h).
namespace bcr {

// One entry of a catch: units of one kind, or a find that is not kept.
struct CatchEntry {
  std::int64_t eventId = 0;  // unique across trips
  std::string code;          // an item code, or the code of a find (catalogue::findCatchEvent)
  std::int64_t quantity = 0;
  bool obtainable = true;
  std::int64_t xpValue = 0;  // for the whole entry
};

// The catch waiting for the player to keep it. A new trip drops an open one.
struct FishingSession {
  bool open = false;
  std::int64_t openedAt = 0;
  std::vector<CatchEntry> entries;
};

BCR_STATE_JSON_DECLARE(CatchEntry)
BCR_STATE_JSON_DECLARE(FishingSession)

}  // namespace bcr
