/*
 * Turns the game state into the world JSON: every catalogue city with the facilities the player
 * built there, and every vehicle with its fitted parts, cargo, health and either its anchorage or
 * its route. Small builders nest inside one another. base makes the shared code/level/label/image
 * block, work adds progress to a facility, and parts walks a list of fitted parts through a writer
 * for each part kind. The catalogue supplies labels and stats. A code it lacks still gets a
 * record, using the code itself and default stats. The percentage for running work is computed
 * from the `now` the caller passes.
 */
#include "core/records/world_records.h"

#include <algorithm>

#include "core/model/catalogue.h"
#include "core/model/world_catalogue.h"

namespace bcr::records {

namespace {

Json base(const std::string& code, std::int64_t level, const std::string& label, const std::string& image) {
  Json out = objectWithRoom(4);
  out["code"] = code;
  out["level"] = level;
  out["label"] = label;
  out["image"] = image;
  return out;
}

// Items are always level 1. An unknown code is labelled with the code itself and gets an empty
// image.
Json itemBase(const std::string& code) {
  const catalogue::ItemDef* def = catalogue::findItem(code);
  return base(code, 1, def ? def->label : code, def ? def->image() : "");
}

// The thing a work makes: a mine's ore, a product's item, or a research.
Json productBase(const std::string& code) {
  // A code starting with "ore-" names an ore. The label comes from the text after the prefix, so
  // "ore-fe" is labelled by oreLabel("fe"), while the image path uses the full code.
  if (code.rfind("ore-", 0) == 0) {
    const std::string ore = code.substr(4);
    return base(code, 1, world::oreLabel(ore), "constructs/" + code + ".png");
  }
  // A work item is reported under its itemCode rather than the work's own code, so the product
  // names the item produced.
  if (const world::WorkItemDef* item = world::findWorkItem(code)) {
    return base(item->itemCode, 1, item->label, item->image());
  }
  return itemBase(code);
}

Json work(const WorkState& w, std::int64_t now) {
  // The span is at least 1, so the percentage never divides by zero when start and end times
  // coincide.
  const std::int64_t span = std::max<std::int64_t>(w.endTime - w.startTime, 1);
  const std::int64_t done = std::clamp<std::int64_t>(now - w.startTime, 0, span);
  Json out = objectWithRoom(6);
  out["product"] = productBase(w.productCode);
  out["requiredWorkUnits"] = w.requiredWorkUnits;
  out["startChainBlock"] = w.startBlock;
  out["endChainBlock"] = w.endBlock;
  // Elapsed time is clamped into 0..span, so the result stays between 0 and 100 before the start
  // and after the end. For example, start 100, end 300 and now 150 give 50 × 100 / 200 = 25.
  out["workCompletness"] = done * 100 / span;
  out["cost"] = ores(w.cost);
  return out;
}

Json facility(const catalogue::CityDef& city, const FacilityState& f, std::int64_t now) {
  // The picture follows the level, so an upgrade changes the image path.
  const std::string image = "constructs/" + f.type + "-lvl-" + std::to_string(f.level) + ".png";
  Json out = objectWithRoom(5);
  out["base"] = base(city.code + "-" + f.type, f.level, city.label + " " + world::facilityName(f.type), image);
  out["type"] = f.type;
  out["rate"] = f.rate;
  // Only mines carry oreType, taken from the city's ore.
  if (f.type == world::kMine) out["oreType"] = city.oreCode;
  // Work is written only when a product is set. An idle facility has no work key.
  if (!f.work.productCode.empty()) out["work"] = work(f.work, now);
  return out;
}

Json city(const catalogue::CityDef& def, const GameState& state, std::int64_t now) {
  Json facilities = Json::array();
  // Every catalogue city is written, built or not. A city where the player has built nothing gets
  // an empty facilities list.
  if (const CityState* built = state.findCity(def.code)) {
    for (const auto& f : built->facilities) facilities.push_back(facility(def, f, now));
  }
  Json out = objectWithRoom(3);
  out["base"] = base(def.code, 1, def.label, catalogue::cityImage(def));
  out["isHomeCity"] = state.home == def.code;
  out["facilities"] = std::move(facilities);
  return out;
}

template <typename Write>
Json parts(const std::vector<FittedPart>& fitted, Write&& write) {
  Json out = Json::array();
  for (const auto& part : fitted) {
    const catalogue::PartStats none{};
    const catalogue::PartStats* stats = catalogue::findPart(part.code);
    Json entry = objectWithRoom(7);
    entry["base"] = itemBase(part.code);
    write(entry, stats ? *stats : none, part);
    entry["slotId"] = part.slotId;
    out.push_back(std::move(entry));
  }
  return out;
}

Json route(const RouteState& r) {
  Json out = objectWithRoom(9);
  out["startPoint"] = r.start;
  out["startPointName"] = catalogue::locationLabel(r.start);
  out["destinationPoint"] = r.destination;
  out["destinationPointName"] = catalogue::locationLabel(r.destination);
  out["distance"] = r.distance;
  out["distanceDone"] = r.distanceDone;
  out["departureTime"] = r.departureTime;
  out["expectedArrivalTime"] = r.expectedArrivalTime;
  out["transactionHash"] = r.transactionHash;
  return out;
}

// Lists the store whose code equals the vehicle's code, skipping quantities of zero or less. A
// vehicle without a store gives an empty list.
Json cargo(const GameState& state, const std::string& code) {
  Json out = Json::array();
  if (const InventoryLocation* hold = state.findLocation(code)) {
    for (const auto& item : hold->items) {
      if (item.quantity > 0) out.push_back(Json{{"assetCode", item.code}, {"assetQuantity", item.quantity}});
    }
  }
  return out;
}

}  // namespace

Json vehicle(const GameState& state, const VehicleState& v) {
  Json out = objectWithRoom(20);
  out["base"] = base(v.code, v.level, v.label, v.image);
  // An engine is written only when one is fitted. An engine unknown to the catalogue gets a
  // speedModifier of 1.0.
  if (!v.engine.code.empty()) {
    const catalogue::PartStats* stats = catalogue::findPart(v.engine.code);
    Json engine = objectWithRoom(3);
    engine["base"] = itemBase(v.engine.code);
    engine["speedModifier"] = stats ? stats->speedModifier : 1.0;
    engine["slotId"] = v.engine.slotId;
    out["engine"] = std::move(engine);
  }
  out["weapons"] = parts(v.weapons, [](Json& e, const catalogue::PartStats& s, const FittedPart& p) {
    e["attackPoints"] = s.attackPoints;
    e["accuracy"] = s.accuracy;
    e["ammoTypeLoaded"] = toNumber(p.ammoType);
    e["criticalHitProbability"] = s.criticalHitProbability;
  });
  out["hullPlates"] = parts(v.hullPlates, [](Json& e, const catalogue::PartStats& s, const FittedPart&) {
    e["defensePoints"] = s.defensePoints;
  });
  out["expansionPlates"] = parts(v.expansionPlates, [](Json& e, const catalogue::PartStats& s, const FittedPart&) {
    e["inventoryBonus"] = s.inventoryBonus;
  });
  // hasResource and hasFish come from cargoFlags over the vehicle's store.
  const CargoFlags flags = cargoFlags(state, v.code);
  out["maxInventoryCapacity"] = v.maxInventoryCapacity;
  out["inventory"] = cargo(state, v.code);
  out["health"] = v.health;
  out["maxHealth"] = std::max<std::int64_t>(v.maxHealth, 1);
  // A radar counts when the boat carries one or the player has the matching research, so the
  // research sets the flag on every boat.
  out["hashFishRaddar"] = v.hasFishRadar || state.researched("res-fish-radar");
  out["hashShipRaddar"] = v.hasShipRadar || state.researched("res-ship-radar");
  out["crewCount"] = v.crewCount;
  // Anchored and under way exclude each other: a stale key would put the boat in both filters.
  const bool underWay = !v.route.start.empty();
  out["isAnchored"] = !underWay && !v.anchoredAt.empty();
  if (!underWay && !v.anchoredAt.empty()) {
    out["anchoredAt"] = v.anchoredAt;
    out["anchoringPointName"] = v.anchoringPointName;
  }
  // route is written only while under way, and anchoredAt only while anchored, so a boat lying
  // nowhere has neither key.
  if (underWay) out["route"] = route(v.route);
  out["hasResource"] = flags.hasResource;
  out["hasFish"] = flags.hasFish;
  return out;
}

Json ores(const Ores& o) { return Json{{"fe", o.fe}, {"al", o.al}, {"cu", o.cu}, {"ti", o.ti}}; }

// Looks through every facility of every built city. No cities, or no facilities, gives false.
bool hasResearchCentre(const GameState& state) {
  return std::any_of(state.cities.begin(), state.cities.end(), [](const CityState& c) {
    return std::any_of(c.facilities.begin(), c.facilities.end(),
                       [](const FacilityState& f) { return f.type == world::kResearchCentre; });
  });
}

Json world(const GameState& state, std::int64_t now, bool canChangeProfession) {
  Json cities = Json::array();
  // Cities follow the catalogue's order, and vehicles follow the state's order.
  for (const auto& def : catalogue::cities()) cities.push_back(city(def, state, now));
  Json vehicles = Json::array();
  for (const auto& v : state.vehicles) vehicles.push_back(vehicle(state, v));
  Json out = objectWithRoom(5);
  out["proffesion"] = Json{{"code", toString(state.profession)}};
  out["cities"] = std::move(cities);
  out["vechicles"] = std::move(vehicles);
  out["canChangeProffesion"] = canChangeProfession;
  out["canSeeNewsFeed"] = hasResearchCentre(state);
  return out;
}

}  // namespace bcr::records
