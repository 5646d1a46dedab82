/*
 * Parses the world answer and a single vehicle answer, and builds changed copies of a vehicle.
 * WorldLoop::fromJson descends through nested fromJson calls: cities to their facilities and each
 * facility's running work with its product base and cost, and vehicles to their base, engine,
 * weapons, plates, cargo and journey. The shared records are immutable, so copyWith makes a new
 * vehicle rather than editing one, and hands back the old pointer when nothing would change.
 */
#include "models/game/world_loop.h"

#include "models/field_reader.h"
#include "models/record_changes.h"

namespace {

// The fields copyWith may change, in their order.
constexpr auto vechicleChangeable = std::make_tuple(
    &Vechicle::base, &Vechicle::engine, &Vechicle::weapons, &Vechicle::hullPlates, &Vechicle::expansionPlates,
    &Vechicle::maxInventoryCapacity, &Vechicle::inventory, &Vechicle::hashFishRaddar, &Vechicle::hashShipRaddar,
    &Vechicle::crewCount, &Vechicle::isAnchored, &Vechicle::anchoredAt, &Vechicle::route);

}  // namespace

// std::apply unpacks the member-pointer tuple into the lambda, so changesNothing and withChanges
// get the same changeable fields in the same order; a field left out of the tuple, such as health
// or hasFish, is not handed to either. Adding a member to vechicleChangeable is what lets copyWith
// change it.
Shared<Vechicle> Vechicle::copyWith(const Shared<Vechicle>& record, const Vechicle& changes) {
  return std::apply(
      [&](auto... fields) -> Shared<Vechicle> {
        if (changesNothing(*record, changes, fields...)) {
          // Returning the same shared pointer lets callers tell by identity that nothing changed.
          return record;
        }
        // The copy is built as const, so it is not edited after being shared.
        return std::make_shared<const Vechicle>(withChanges(*record, changes, fields...));
      },
      vechicleChangeable);
}

Proffesion Proffesion::fromJson(const JsonValue& object) {
  return readFields<Proffesion>(object, "Proffesion", "code", &Proffesion::code);
}

// Base is read for every base key and for a work's product key.
Base Base::fromJson(const JsonValue& object) {
  return readFields<Base>(object, "Base", "code", &Base::code, "level", &Base::level, "label", &Base::label, "image",
                          &Base::image);
}

WorldCost WorldCost::fromJson(const JsonValue& object) { return readFields<WorldCost>(object, "WorldCost", oreAmountKeys); }

// workCompletness keeps the library's spelling; correcting it here would read a key the answer
// does not send.
Work Work::fromJson(const JsonValue& object) {
  return readFields<Work>(object, "Work", "product", &Work::product, "requiredWorkUnits", &Work::requiredWorkUnits,
                          "startChainBlock", &Work::startChainBlock, "endChainBlock", &Work::endChainBlock,
                          "workCompletness", &Work::workCompletness, "cost", &Work::cost);
}

// Unlike oreType, which stays text, type is turned into a Type value while reading.
Facility Facility::fromJson(const JsonValue& object) {
  return readFields<Facility>(object, "Facility", "base", &Facility::base, "type", &Facility::type, "rate",
                              &Facility::rate, "oreType", &Facility::oreType, "work", &Facility::work);
}

WorldCity WorldCity::fromJson(const JsonValue& object) {
  return readFields<WorldCity>(object, "WorldCity", "base", &WorldCity::base, "isHomeCity", &WorldCity::isHomeCity,
                               "facilities", &WorldCity::facilities);
}

Engine Engine::fromJson(const JsonValue& object) {
  return readFields<Engine>(object, "Engine", "base", &Engine::base, "speedModifier", &Engine::speedModifier, "slotId",
                            &Engine::slotId);
}

// Weapons mix value kinds: accuracy and criticalHitProbability are reals, attackPoints and
// ammoTypeLoaded integers.
Weapon Weapon::fromJson(const JsonValue& object) {
  return readFields<Weapon>(object, "Weapon", "base", &Weapon::base, "attackPoints", &Weapon::attackPoints, "accuracy",
                            &Weapon::accuracy, "ammoTypeLoaded", &Weapon::ammoTypeLoaded, "criticalHitProbability",
                            &Weapon::criticalHitProbability, "slotId", &Weapon::slotId);
}

HullPlate HullPlate::fromJson(const JsonValue& object) {
  return readFields<HullPlate>(object, "HullPlate", "base", &HullPlate::base, "defensePoints",
                               &HullPlate::defensePoints, "slotId", &HullPlate::slotId);
}

ExpansionPlate ExpansionPlate::fromJson(const JsonValue& object) {
  return readFields<ExpansionPlate>(object, "ExpansionPlate", "base", &ExpansionPlate::base, "inventoryBonus",
                                    &ExpansionPlate::inventoryBonus, "slotId", &ExpansionPlate::slotId);
}

WorldInventory WorldInventory::fromJson(const JsonValue& object) {
  return readFields<WorldInventory>(object, "WorldInventory", "assetCode", &WorldInventory::assetCode, "assetQuantity",
                                    &WorldInventory::assetQuantity);
}

Route Route::fromJson(const JsonValue& object) {
  return readFields<Route>(object, "Route", "startPoint", &Route::startPoint, "startPointName", &Route::startPointName,
                           "destinationPoint", &Route::destinationPoint, "destinationPointName",
                           &Route::destinationPointName, "distance", &Route::distance, "distanceDone",
                           &Route::distanceDone, "departureTime", &Route::departureTime, "expectedArrivalTime",
                           &Route::expectedArrivalTime, "transactionHash", &Route::transactionHash);
}

// All 18 vehicle keys are read, including health, maxHealth, anchoringPointName, hasResource and
// hasFish, which copyWith does not change.
Vechicle Vechicle::fromJson(const JsonValue& object) {
  return readFields<Vechicle>(
      object, "Vechicle", "base", &Vechicle::base, "engine", &Vechicle::engine, "weapons", &Vechicle::weapons,
      "hullPlates", &Vechicle::hullPlates, "expansionPlates", &Vechicle::expansionPlates, "maxInventoryCapacity",
      &Vechicle::maxInventoryCapacity, "inventory", &Vechicle::inventory, "health", &Vechicle::health, "maxHealth",
      &Vechicle::maxHealth, "hashFishRaddar", &Vechicle::hashFishRaddar, "hashShipRaddar", &Vechicle::hashShipRaddar,
      "crewCount", &Vechicle::crewCount, "isAnchored", &Vechicle::isAnchored, "anchoredAt", &Vechicle::anchoredAt,
      "anchoringPointName", &Vechicle::anchoringPointName, "route", &Vechicle::route, "hasResource",
      &Vechicle::hasResource, "hasFish", &Vechicle::hasFish);
}

WorldLoop WorldLoop::fromJson(const JsonValue& object) {
  return readFields<WorldLoop>(object, "WorldLoop", "proffesion", &WorldLoop::proffesion, "cities", &WorldLoop::cities,
                               "vechicles", &WorldLoop::vechicles, "canChangeProffesion",
                               &WorldLoop::canChangeProffesion, "canSeeNewsFeed", &WorldLoop::canSeeNewsFeed);
}

// Reads the whole gGetWorld answer text as one object.
Shared<WorldLoop> worldLoopFromJson(const QString& text) { return recordFromJsonText<WorldLoop>(text, "WorldLoop"); }

// Reads a single vehicle answer, the form the equipment editor loads with gLoadVehicle.
Shared<Vechicle> vehicleFromJson(const QString& text) { return recordFromJsonText<Vechicle>(text, "Vechicle"); }
