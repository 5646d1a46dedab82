/*
 * Carries out the player's world commands: choosing the home city, building, upgrading and
 * dismantling facilities, switching factory auto work, and starting or cancelling facility work.
 * Most commands run inside change(), which passes a Change holding the pending state ch.next, the
 * time ch.now and the events. A command either throws a Refusal or edits ch.next and returns "OK".
 * takeWorldDirty and setEcoSystem instead take the core lock themselves, copy the session state
 * and commit the copy only when a value differs. Spending commands ask the shared world checks for
 * a refusal before any ores are taken.
 */
#include "core/rules/world_rules.h"

#include <algorithm>

#include "core/base/errors.h"
#include "core/model/catalogue.h"
#include "core/model/progress.h"
#include "core/model/store_rules.h"
#include "core/model/world_catalogue.h"
#include "core/rules/world_change.h"
#include "core/rules/world_checks.h"
#include "core/sim/world_sim.h"

namespace bcr::rules::world {

namespace w = bcr::world;

namespace {

// Added once to the player's ores when the home city is chosen, on top of what they already hold.
constexpr Ores kStartingOres{300, 100, 50, 20};
// A home store that already exists keeps its capacity if that is larger; it is raised to this
// value, never lowered.
constexpr std::int64_t kHomeStoreCapacity = 120;
constexpr std::int64_t kCityStoreCapacity = 60;
constexpr const char* kFirstBoatLabel = "Sea Breeze";

// Looks in ch.next, so the reference edits the pending state; a missing facility is a refusal, not
// a null.
FacilityState& facilityOf(Change& ch, const std::string& city, const std::string& type) {
  FacilityState* facility = ch.next.findFacility(city, type);
  if (!facility) throw Refusal(noFacility(type, city));
  return *facility;
}

void requireCity(const std::string& city) {
  if (!catalogue::findCity(city)) throw Refusal("Unknown city.");
}

// Backs both setAutoWork and unSetAutoWork. Asking for the value already set is refused rather
// than silently accepted.
std::string setAuto(const std::string& city, bool on) {
  return change([&](Change& ch) {
    requireCity(city);
    FacilityState& factory = facilityOf(ch, city, w::kFactory);
    if (factory.autoWork == on) throw Refusal(on ? "Auto work is already on." : "Auto work is already off.");
    factory.autoWork = on;
    return std::string("OK");
  });
}

// What the player holds at the lake follows them to their home port. The
// lake store's units go to the home city's store as far as they fit, the
// rest to the other cities' stores (the inventory page shows every city; the
// lake no longer shows once the player is at sea), and what still finds no
// room stays at the lake. The player's own orders at the lake market, and
// the units on their way there, trade and arrive at the home port from now.
void bringLakeHome(GameState& s, const std::string& home) {
  // The home city comes first so it fills first; the other cities follow in catalogue order.
  std::vector<std::string> stores{home};
  for (const auto& def : catalogue::cities()) {
    if (def.code != home) stores.push_back(def.code);
  }
  // Without a lake store, only the orders and settlements below are moved.
  if (InventoryLocation* lake = s.findLocation(kLakeHome)) {
    const auto held = lake->items;  // a copy: the loop takes from the lake
    for (const StoredItem& item : held) {
      std::int64_t left = item.quantity;
      for (auto store = stores.begin(); store != stores.end() && left > 0; ++store) {
        InventoryLocation& to = *s.findLocation(*store);
        // For example, with 50 units held and room for 30 at home, 30 move and the other 20 try
        // the next city; stores with no room are skipped.
        const std::int64_t moved = bcr::stores::unitsThatFit(to, item.code, left);
        if (moved <= 0) continue;
        s.removeItem(*lake, item.code, moved);
        s.addItem(to, item.code, moved);
        left -= moved;
      }
    }
  }
  for (MarketOrder& order : s.orders) {
    // Only the player's own orders with Offer::None are moved; all other orders keep their
    // location.
    if (order.mine && order.offer == Offer::None && order.location == kLakeHome) order.location = home;
  }
  for (Settlement& due : s.market.settlements) {
    // Only settlements with units still to arrive are redirected.
    if (due.units > 0 && due.location == kLakeHome) due.location = home;
  }
}

}  // namespace

// Returns true once for each time the flag is set, clearing it by committing a copy; a clear flag
// commits nothing.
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
    const std::optional<EcoSystem> wanted = ecoSystemFromString(value);
    if (!wanted) throw Refusal("Unknown ecosystem.");
    // The sea opens only once the player has a home city there.
    if (*wanted == EcoSystem::Sea && state.home == kLakeHome) throw Refusal("Not allowed.");
    // Choosing the current ecosystem commits nothing.
    if (state.ecoSystem == *wanted) return;
    GameState next = state;
    next.ecoSystem = *wanted;
    c.commitState(std::move(next));
  });
}

std::string setHomeCity(const std::string& cityCode) {
  return change([&](Change& ch) {
    GameState& s = ch.next;
    // The home city can be set only once; while it is still the lake, none has been chosen.
    if (s.home != kLakeHome) throw Refusal("Home city already chosen.");
    const catalogue::CityDef* city = catalogue::findCity(cityCode);
    if (!city) throw Refusal("Unknown city " + echo(cityCode) + ".");
    if (!mayGoToSea(s)) throw Refusal("You cannot go to sea yet.");
    s.home = city->code;
    // What only the lake sells leaves the open order: it could not be paid for.
    std::erase_if(s.wallet.shopOrder.lines,
                  [&](const ShopOrderLine& line) { return !stores::obtainableHere(s, line.code); });
    s.ores += kStartingOres;
    // Every catalogue city ends up with a store, because bringLakeHome dereferences each city's
    // store without a null check and must run after this loop.
    for (const auto& def : catalogue::cities()) {
      if (!s.findLocation(def.code)) {
        s.inventories.push_back({def.code, def.code == city->code ? kHomeStoreCapacity : kCityStoreCapacity, {}});
      } else if (def.code == city->code) {
        s.findLocation(def.code)->capacity = std::max(s.findLocation(def.code)->capacity, kHomeStoreCapacity);
      }
    }
    bringLakeHome(s, city->code);
    worldsim::addVehicle(s, kFirstBoatLabel, city->code);
    ++ch.events.newInventoryEvents;
    ch.shopChanged = true;  // the vessel is on offer from the home city on
    ch.events.snacks.push_back({"Welcome to " + city->label + "! " + kFirstBoatLabel + " lies in the harbour.", ""});
    gainAchievement(s, ch.events, "sea-legs");
    return std::string("OK");
  });
}

std::string addFacility(const std::string& cityCode, const std::string& type) {
  return change([&](Change& ch) {
    refuseIf(addFacilityRefused(ch.next, cityCode, type));
    GameState& s = ch.next;
    const Ores cost = w::costOfAdding(type);
    // The ores were checked by addFacilityRefused; spent keeps the cost so a later dismantle can
    // refund half of it.
    s.ores -= cost;
    // The first facility in a city creates that city's entry.
    if (!s.findCity(cityCode)) s.cities.push_back({cityCode, {}});
    FacilityState facility;
    facility.type = type;
    facility.level = 1;
    facility.rate = w::facilityRate(type, 1);
    facility.spent = cost;
    if (type == w::kMine) worldsim::startMineCycle(facility, catalogue::findCity(cityCode)->oreCode, ch.now);
    // The city is looked up again because it may have been pushed just above.
    s.findCity(cityCode)->facilities.push_back(std::move(facility));
    ch.events.snacks.push_back(
        {"Your " + w::facilityName(type) + " in " + catalogue::locationLabel(cityCode) + " is built.",
         "facility_built.mp3"});
    gainAchievement(s, ch.events, "builder");
    return std::string("OK");
  });
}

std::string upgradeFacility(const std::string& cityCode, const std::string& type) {
  return change([&](Change& ch) {
    refuseIf(upgradeRefused(ch.next, cityCode, type));
    FacilityState& facility = facilityOf(ch, cityCode, type);
    // The price depends on the level before the increment below.
    const Ores cost = w::costOfUpgrade(facility.level);
    ch.next.ores -= cost;
    facility.spent += cost;
    ++facility.level;
    facility.rate = w::facilityRate(type, facility.level);
    // For a mine, the work needed per cycle follows the new rate.
    if (type == w::kMine) facility.work.requiredWorkUnits = facility.rate;
    return std::string("OK");
  });
}

std::string dismantleFacility(const std::string& cityCode, const std::string& type) {
  return change([&](Change& ch) {
    refuseIf(dismantleRefused(ch.next, cityCode, type));
    CityState& city = *ch.next.findCity(cityCode);
    const FacilityState& facility = facilityOf(ch, cityCode, type);
    // spent is read before the erase below, which would leave this reference dangling. It sums the
    // building cost and every upgrade, so half of the total comes back.
    ch.next.ores += facility.spent.half();
    // Removes every facility of this type in the city, not only the one looked up.
    std::erase_if(city.facilities, [&](const FacilityState& f) { return f.type == type; });
    return std::string("OK");
  });
}

std::string setAutoWork(const std::string& cityCode) { return setAuto(cityCode, true); }

std::string unSetAutoWork(const std::string& cityCode) { return setAuto(cityCode, false); }

std::string setFacilityWorkItem(const std::string& cityCode, const std::string& itemCode) {
  return change([&](Change& ch) {
    requireCity(cityCode);
    const w::WorkItemDef* item = w::findWorkItem(itemCode);
    if (!item) throw Refusal("Unknown item " + echo(itemCode) + ".");
    // The "res-" prefix picks the research centre; any other item needs the factory.
    const bool research = itemCode.rfind("res-", 0) == 0;
    FacilityState& facility = facilityOf(ch, cityCode, research ? w::kResearchCentre : w::kFactory);
    // A facility runs one work item at a time, so it must be idle.
    if (!facility.work.productCode.empty()) throw Refusal("The facility is busy.");
    if (research && ch.next.researched(item->code)) throw Refusal("Already researched.");
    // A factory item that has a research prerequisite needs it done first.
    if (!research && !item->research.empty() && !ch.next.researched(item->research)) {
      throw Refusal("Research " + w::findWorkItem(item->research)->label + " first.");
    }
    if (facility.level < item->minLevel) {
      throw Refusal(item->label + " needs a " + w::facilityName(facility.type) + " of level " +
                    std::to_string(item->minLevel) + ".");
    }
    // The cost is checked against the ores before it is subtracted.
    refuseIf(oreShortfall(ch.next.ores, item->cost));
    ch.next.ores -= item->cost;
    worldsim::startWork(facility, *item, ch.now);
    return std::string("OK");
  });
}

std::string cancelFacilityWork(const std::string& cityCode, const std::string& type) {
  return change([&](Change& ch) {
    refuseIf(facilityArgsRefused(cityCode, type));
    FacilityState& facility = facilityOf(ch, cityCode, type);
    // A mine is refused here even when it has no work.
    if (type == w::kMine) throw Refusal("A mine cannot stop.");
    if (facility.work.productCode.empty()) throw Refusal("No work to cancel.");
    // Clearing the work does not give back the ores paid when it started.
    facility.work = {};
    return std::string("OK");
  });
}

}  // namespace bcr::rules::world
