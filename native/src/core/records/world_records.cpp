#include "core/records/world_records.h"

#include <algorithm>

#include "core/model/catalogue.h"
#include "core/sim/chain.h"

namespace bcr::records {

namespace {

Json base(const std::string& code, std::int64_t level, const std::string& label, const std::string& image) {
  return Json{{"code", code}, {"level", level}, {"label", label}, {"image", image}};
}

Json itemBase(const std::string& code) {
  const catalogue::ItemDef* def = catalogue::findItem(code);
  return base(code, 1, def ? def->label : code, def ? def->image() : "");
}

Json ores(const Ores& o) { return Json{{"fe", o.fe}, {"al", o.al}, {"cu", o.cu}, {"ti", o.ti}}; }

Json work(const WorkState& w, std::int64_t now) {
  const std::int64_t span = std::max<std::int64_t>(w.endBlock - w.startBlock, 1);
  const std::int64_t done = std::clamp<std::int64_t>(chain::height(now) - w.startBlock, 0, span);
  return Json{{"product", itemBase(w.productCode)},   {"requiredWorkUnits", w.requiredWorkUnits},
              {"startChainBlock", w.startBlock},      {"endChainBlock", w.endBlock},
              {"workCompletness", done * 100 / span}, {"cost", ores(w.cost)}};
}

std::string facilityLabel(const std::string& type) { return type == "research-centre" ? "research centre" : type; }

Json facility(const catalogue::CityDef& city, const FacilityState& f, std::int64_t now) {
  const std::string image = "constructs/" + f.type + "-lvl-" + std::to_string(f.level) + ".png";
  Json out{{"base", base(f.type, f.level, city.label + " " + facilityLabel(f.type), image)},
           {"type", f.type},
           {"rate", f.rate},
           {"oreType", f.type == "mine" ? city.oreCode : ""}};
  if (!f.work.productCode.empty()) out["work"] = work(f.work, now);
  return out;
}

Json city(const catalogue::CityDef& def, const GameState& state, std::int64_t now) {
  Json facilities = Json::array();
  if (const CityState* built = state.findCity(def.code)) {
    for (const auto& f : built->facilities) facilities.push_back(facility(def, f, now));
  }
  return Json{{"base", base(def.code, 1, def.label, catalogue::cityImage(def))},
              {"isHomeCity", state.home == def.code},
              {"facilities", std::move(facilities)}};
}

template <typename Write>
Json parts(const std::vector<FittedPart>& fitted, Write&& write) {
  Json out = Json::array();
  for (const auto& part : fitted) {
    const catalogue::PartStats none{};
    const catalogue::PartStats* stats = catalogue::findPart(part.code);
    Json entry{{"base", itemBase(part.code)}};
    write(entry, stats ? *stats : none, part);
    entry["slotId"] = part.slotId;
    out.push_back(std::move(entry));
  }
  return out;
}

Json route(const RouteState& r) {
  return Json{{"startPoint", r.start},
              {"startPointName", catalogue::locationLabel(r.start)},
              {"destinationPoint", r.destination},
              {"destinationPointName", catalogue::locationLabel(r.destination)},
              {"distance", r.distance},
              {"distanceDone", r.distanceDone},
              {"departureTime", r.departureTime},
              {"expectedArrivalTime", r.expectedArrivalTime},
              {"transactionHash", r.transactionHash}};
}

// Cargo entries, and whether the cargo holds fish or other goods.
Json cargo(const GameState& state, const std::string& code, bool& hasFish, bool& hasResource) {
  Json out = Json::array();
  if (const InventoryLocation* hold = state.findLocation(code)) {
    for (const auto& item : hold->items) {
      if (item.quantity <= 0) continue;
      const catalogue::ItemDef* def = catalogue::findItem(item.code);
      (def && def->type == catalogue::ItemType::Fish ? hasFish : hasResource) = true;
      out.push_back(Json{{"assetCode", item.code}, {"assetQuantity", item.quantity}});
    }
  }
  return out;
}

}  // namespace

Json vehicle(const GameState& state, const VehicleState& v) {
  Json out{{"base", base(v.code, v.level, v.label, v.image)}};
  if (!v.engine.code.empty()) {
    const catalogue::PartStats* stats = catalogue::findPart(v.engine.code);
    out["engine"] = Json{{"base", itemBase(v.engine.code)},
                         {"speedModifier", stats ? stats->speedModifier : 1.0},
                         {"slotId", v.engine.slotId}};
  }
  out["weapons"] = parts(v.weapons, [](Json& e, const catalogue::PartStats& s, const FittedPart& p) {
    e["attackPoints"] = s.attackPoints;
    e["accuracy"] = s.accuracy;
    e["ammoTypeLoaded"] = p.ammoType;
    e["criticalHitProbability"] = s.criticalHitProbability;
  });
  out["hullPlates"] = parts(v.hullPlates, [](Json& e, const catalogue::PartStats& s, const FittedPart&) {
    e["defensePoints"] = s.defensePoints;
  });
  out["expansionPlates"] = parts(v.expansionPlates, [](Json& e, const catalogue::PartStats& s, const FittedPart&) {
    e["inventoryBonus"] = s.inventoryBonus;
  });
  bool hasFish = false;
  bool hasResource = false;
  out["maxInventoryCapacity"] = v.maxInventoryCapacity;
  out["inventory"] = cargo(state, v.code, hasFish, hasResource);
  out["health"] = v.health;
  out["maxHealth"] = v.maxHealth;
  out["hashFishRaddar"] = v.hasFishRadar;
  out["hashShipRaddar"] = v.hasShipRadar;
  out["crewCount"] = v.crewCount;
  out["isAnchored"] = v.route.start.empty() && !v.anchoredAt.empty();
  out["anchoredAt"] = v.route.start.empty() ? v.anchoredAt : "";
  out["anchoringPointName"] = v.anchoringPointName;
  if (!v.route.start.empty()) out["route"] = route(v.route);
  out["hasResource"] = hasResource;
  out["hasFish"] = hasFish;
  return out;
}

Json world(const GameState& state, std::int64_t now) {
  Json cities = Json::array();
  for (const auto& def : catalogue::cities()) cities.push_back(city(def, state, now));
  Json vehicles = Json::array();
  for (const auto& v : state.vehicles) vehicles.push_back(vehicle(state, v));
  const bool allAnchored = std::all_of(state.vehicles.begin(), state.vehicles.end(),
                                       [](const VehicleState& v) { return v.route.start.empty(); });
  const bool newsFeed = std::any_of(state.cities.begin(), state.cities.end(), [](const CityState& c) {
    return std::any_of(c.facilities.begin(), c.facilities.end(),
                       [](const FacilityState& f) { return f.type == "research-centre"; });
  });
  return Json{{"proffesion", {{"code", state.profession}}},
              {"cities", std::move(cities)},
              {"vechicles", std::move(vehicles)},
              {"canChangeProffesion", state.home != kLakeHome && allAnchored},
              {"canSeeNewsFeed", newsFeed}};
}

}  // namespace bcr::records
