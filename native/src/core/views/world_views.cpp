/*
 * Answers the world's views, each under Core::reading: the world record, city, facility and
 * vehicle options, work lists, a boat's equipment and the news feed. Each option flag is the
 * negation of a matching refusal check in rules::world, so a flag is true exactly when that action
 * would not be refused. Unknown cities, facilities and vehicles answer "{}" instead of refusing,
 * while a missing session is still refused.
 */
#include "core/views/world_views.h"

#include <algorithm>

#include "core/model/catalogue.h"
#include "core/model/world_catalogue.h"
#include "core/records/world_option_records.h"
#include "core/records/world_records.h"
#include "core/rules/world_checks.h"
#include "core/views/view_state.h"

namespace bcr::views {

namespace {

namespace checks = rules::world;
namespace w = bcr::world;

// The answer for an unknown city, facility or vehicle.
const std::string kNothing = "{}";

// The researches a centre of `level` can still take on.
std::vector<const w::WorkItemDef*> openResearches(const GameState& s, std::int64_t level) {
  // A research counts while it is not yet researched and its minLevel is at most the centre's
  // level; a level 1 centre skips every item of minLevel 2 or more.
  std::vector<const w::WorkItemDef*> open;
  for (const auto& item : w::researches()) {
    if (!s.researched(item.code) && item.minLevel <= level) open.push_back(&item);
  }
  return open;
}

// Mines take no work, and a facility is working while its product code is non-empty. An idle
// factory can always take new work, but an idle research centre only while openResearches finds
// something for its level. Auto work can be set only on a factory with it off, and it is reported
// as set only on a factory with it on.
records::FacilityFlags facilityFlags(const GameState& s, const std::string& city, const FacilityState& f) {
  const bool mine = f.type == w::kMine;
  const bool working = !f.work.productCode.empty();
  const bool factory = f.type == w::kFactory;
  records::FacilityFlags flags;
  flags.canDismantle = !checks::dismantleRefused(s, city, f.type);
  flags.canUpgrade = !checks::upgradeRefused(s, city, f.type);
  flags.canAssignNewWork = !mine && !working && (factory || !openResearches(s, f.level).empty());
  flags.canCancelWork = !mine && working;
  flags.canSetAutoWork = factory && !f.autoWork;
  flags.isAutoWorkSet = factory && f.autoWork;
  return flags;
}

}  // namespace

std::string world() {
  return withStateAt([](const GameState& s, std::int64_t now) {
    // The third argument tells the world record whether a profession change would be allowed now.
    return records::world(s, now, !checks::professionChangeRefused(s)).dump();
  });
}

std::string homeCity() {
  return withState([](const GameState& s) { return s.home; });
}

std::string cityOptions(const std::string& city) {
  return withState([&](const GameState& s) {
    if (!catalogue::findCity(city)) return kNothing;
    const InventoryLocation* store = s.findLocation(city);
    // Only boats that are not under way count, so a boat sailing from this city does not open its
    // inventory.
    const bool boatHere = std::any_of(s.vehicles.begin(), s.vehicles.end(), [&](const VehicleState& v) {
      return !checks::underWay(v) && v.anchoredAt == city;
    });
    const bool stocked = store && std::any_of(store->items.begin(), store->items.end(),
                                              [](const StoredItem& i) { return i.quantity > 0; });
    records::CityFlags flags;
    flags.canAddMine = !checks::addFacilityRefused(s, city, w::kMine);
    flags.canAddFactory = !checks::addFacilityRefused(s, city, w::kFactory);
    flags.canAddResearchCentre = !checks::addFacilityRefused(s, city, w::kResearchCentre);
    // The inventory opens at home, where a boat lies anchored, or where the store holds an item of
    // positive quantity; a store holding only zero quantities does not count.
    flags.canOpenInventory = s.home == city || boatHere || stocked;
    // Depends only on the home not being the lake, whatever city is asked about.
    flags.canOpenMarket = s.home != kLakeHome;
    return records::cityOptions(flags).dump();
  });
}

std::string facilityOptions(const std::string& city, const std::string& type) {
  return withState([&](const GameState& s) {
    // The city must be in the catalogue before the player's facility of that type is looked up;
    // both misses answer "{}".
    const FacilityState* facility = catalogue::findCity(city) ? s.findFacility(city, type) : nullptr;
    if (!facility) return kNothing;
    return records::facilityOptions(*facility, facilityFlags(s, city, *facility)).dump();
  });
}

// Without a factory the list is empty; with one, it holds every product whose minLevel is at most
// the factory's level, read or not yet made.
std::string factoryItems(const std::string& city) {
  return withState([&](const GameState& s) {
    const FacilityState* factory = s.findFacility(city, w::kFactory);
    std::vector<const w::WorkItemDef*> items;
    if (factory) {
      for (const auto& item : w::factoryProducts()) {
        if (item.minLevel <= factory->level) items.push_back(&item);
      }
    }
    return records::workItems(s, items).dump();
  });
}

std::string researchItems(const std::string& city) {
  return withState([&](const GameState& s) {
    const FacilityState* centre = s.findFacility(city, w::kResearchCentre);
    // Without a research centre the list is empty; with one, it holds the researches still open at
    // the centre's level.
    return records::workItems(s, centre ? openResearches(s, centre->level) : std::vector<const w::WorkItemDef*>{})
        .dump();
  });
}

std::string vehicle(const std::string& code) {
  return withState([&](const GameState& s) {
    const VehicleState* found = s.findVehicle(code);
    return found ? records::vehicle(s, *found).dump() : kNothing;
  });
}

std::string vehicleOptions(const std::string& code) {
  return withState([&](const GameState& s) {
    const VehicleState* boat = s.findVehicle(code);
    if (!boat) return kNothing;
    records::VehicleFlags flags;
    flags.canEquip = !checks::equipPlaceRefused(s, *boat);
    flags.canEmbark = !checks::embarkRefused(s, *boat);
    flags.canRepair = !checks::freeRepairRefused(s, *boat);
    flags.canPayForRepair = !checks::paidRepairRefused(s, *boat);
    return records::vehicleOptions(*boat, flags).dump();
  });
}

std::string vehicleEquipment(const std::string& code, const std::string& slotType) {
  return withState([&](const GameState& s) {
    const VehicleState* boat = s.findVehicle(code);
    if (!boat) return kNothing;
    // slotKindOf turns the slot type text into the slot kind that the equipment record filters by.
    return records::equipment(s, *boat, w::slotKindOf(slotType)).dump();
  });
}

std::string newsFeed() {
  return withStateAt([](const GameState& s, std::int64_t now) {
    // Without any research centre the feed is the text "null" rather than an empty record.
    if (!records::hasResearchCentre(s)) return std::string("null");
    return records::newsFeed(s, now).dump();
  });
}

}  // namespace bcr::views
