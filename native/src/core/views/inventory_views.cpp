#include "core/views/inventory_views.h"

#include "core/records/inventory_records.h"
#include "core/records/progress_records.h"
#include "core/views/view_state.h"

namespace bcr::views {

namespace {

const InventoryLocation* resolve(const GameState& state, const std::string& location) {
  return state.findLocation(location.empty() ? state.home : location);
}

}  // namespace

std::string inventory(const std::string& location) {
  return withState([&](const GameState& s) {
    const InventoryLocation* found = resolve(s, location);
    return found ? records::inventory(*found).dump() : std::string("null");
  });
}

std::string capacity(const std::string& location) {
  return withState([&](const GameState& s) {
    const InventoryLocation* found = resolve(s, location);
    return found ? records::capacity(*found).dump() : std::string("null");
  });
}

std::string itemOptions(const std::string&, const std::string&) {
  return withState([](const GameState&) {
    return Json{{"isDroppable", false},   {"isListable", false},       {"isBidable", false},
                {"IsRecycleable", false}, {"isAutoReleaseSet", false}, {"isMeldable", false},
                {"isEquipable", false},   {"melds", Json::array()},    {"isAutoReleasable", false}}
        .dump();
  });
}

bool hasItem(const std::string& code) {
  return withState([&](const GameState& s) { return s.totalHeld(code) > 0; });
}

std::string autoRelease() {
  return withState([](const GameState& s) { return records::autoRelease(s).dump(); });
}

std::string achievements() {
  return withState([](const GameState& s) { return records::achievements(s).dump(); });
}

std::string melds() {
  return withState([](const GameState& s) { return records::melds(s).dump(); });
}

}  // namespace bcr::views
