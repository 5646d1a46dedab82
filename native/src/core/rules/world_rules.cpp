#include "core/rules/world_rules.h"

#include <algorithm>

#include "core/base/errors.h"
#include "core/core.h"
#include "core/rules/session_rules.h"

namespace bcr::rules::world {

bool takeWorldDirty() {
  return Core::instance().locked([](Context& c) {
    if (!c.requireSession().state.worldDirty) return false;
    GameState next = c.requireSession().state;
    next.worldDirty = false;
    c.commitState(std::move(next));
    return true;
  });
}

void setEcoSystem(const std::string& value) {
  Core::instance().locked([&](Context& c) {
    const GameState& state = c.requireSession().state;
    int wanted = value == "1" ? 1 : value == "2" ? 2 : 0;
    if (wanted == 0) throw Refusal("Unknown ecosystem.");
    // The sea opens only once the player has a home city there.
    if (wanted == 2 && state.home == kLakeHome) wanted = 1;
    if (state.ecoSystem == wanted) return;
    GameState next = state;
    next.ecoSystem = wanted;
    c.commitState(std::move(next));
  });
}

void finishFight(const std::string& key) {
  Core::instance().locked([&](Context& c) {
    GameState state = c.requireSession().state;
    auto fight = std::find_if(state.fights.begin(), state.fights.end(), [&](auto& f) { return f.key == key; });
    if (fight == state.fights.end()) throw Refusal("Unknown fight.");
    if (fight->finished) return;
    fight->finished = true;
    // Keep the latest finished fights readable for their reports.
    constexpr std::size_t kKeptFinished = 50;
    while (std::count_if(state.fights.begin(), state.fights.end(), [](auto& f) { return f.finished; }) >
           static_cast<std::ptrdiff_t>(kKeptFinished)) {
      state.fights.erase(std::find_if(state.fights.begin(), state.fights.end(), [](auto& f) { return f.finished; }));
    }
    c.commitState(std::move(state));
  });
}

std::string setHomeCity(const std::string&) { notAvailableYet(); }

std::string addFacility(const std::string&, const std::string&) { notAvailableYet(); }

std::string upgradeFacility(const std::string&, const std::string&) { notAvailableYet(); }

std::string dismantleFacility(const std::string&, const std::string&) { notAvailableYet(); }

std::string setAutoWork(const std::string&) { notAvailableYet(); }

std::string unSetAutoWork(const std::string&) { notAvailableYet(); }

std::string setFacilityWorkItem(const std::string&, const std::string&) { notAvailableYet(); }

std::string cancelFacilityWork(const std::string&, const std::string&) { notAvailableYet(); }

std::string equipVehicleSlot(const std::string&, const std::string&, const std::string&, const std::string&) {
  notAvailableYet();
}

std::string unEquipVehicleSlot(const std::string&, const std::string&, const std::string&, const std::string&) {
  notAvailableYet();
}

std::string startVehicleRepair(const std::string&) { notAvailableYet(); }

std::string priceForVehicleRepair(const std::string&) { notAvailableYet(); }

std::string startPaidVehicleRepair(const std::string&) { notAvailableYet(); }

std::string beginJourney(const std::string&, const std::string&) { notAvailableYet(); }

std::string routeShips(const std::string&, const std::string&) { notAvailableYet(); }

std::string switchProfession(const std::string&) { notAvailableYet(); }

}  // namespace bcr::rules::world
