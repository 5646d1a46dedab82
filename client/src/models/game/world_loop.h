#pragma once

#include "models/codes.h"
#include "models/enum_values.h"
#include "models/ore_amounts.h"
#include "models/record_types.h"

// The world records: what `gGetWorld` answers, and one vehicle as `gLoadVehicle` answers it. Keys are spelt
// as the native library spells them (`proffesion`, `vechicles`, `workCompletness`, `hashFishRaddar`, ...).

struct Proffesion {
  OptText code;  // a `Profession` wire text

  static Proffesion fromJson(const JsonValue& object);
};

// The common header of a city, a facility, a vehicle, a fitted part and a work product.
struct Base {
  OptText code;  // identifier, the argument of the native operations on the thing
  OptInt level;
  OptText label;
  OptText image;  // picture path

  static Base fromJson(const JsonValue& object);
};

// Ore paid for a work.
struct WorldCost : OreAmounts {
  static WorldCost fromJson(const JsonValue& object);
};

// Work running in a facility.
struct Work {
  Shared<Base> product;  // what is being made or researched
  OptInt requiredWorkUnits;
  OptInt startChainBlock;
  OptInt endChainBlock;
  OptInt workCompletness;  // percent
  Shared<WorldCost> cost;

  static Work fromJson(const JsonValue& object);
};

struct Facility {
  Shared<Base> base;
  std::optional<Type> type;  // absent for a text not in typeValues
  OptInt rate;
  OptText oreType;
  Shared<Work> work;  // absent while the facility is idle

  static Facility fromJson(const JsonValue& object);
};

struct WorldCity {
  Shared<Base> base;
  OptBool isHomeCity;
  SharedList<Facility> facilities;

  static WorldCity fromJson(const JsonValue& object);
};

struct Engine {
  Shared<Base> base;  // its code is the item code
  OptReal speedModifier;
  OptInt slotId;

  static Engine fromJson(const JsonValue& object);
};

struct Weapon {
  Shared<Base> base;
  OptInt attackPoints;
  OptReal accuracy;
  OptInt ammoTypeLoaded;
  OptReal criticalHitProbability;
  OptInt slotId;

  static Weapon fromJson(const JsonValue& object);
};

struct HullPlate {
  Shared<Base> base;
  OptInt defensePoints;
  OptInt slotId;

  static HullPlate fromJson(const JsonValue& object);
};

struct ExpansionPlate {
  Shared<Base> base;
  OptInt inventoryBonus;
  OptInt slotId;

  static ExpansionPlate fromJson(const JsonValue& object);
};

// One cargo entry of a vehicle.
struct WorldInventory {
  OptText assetCode;
  OptInt assetQuantity;

  static WorldInventory fromJson(const JsonValue& object);
};

// A journey under way.
struct Route {
  OptText startPoint;  // code of the start
  OptText startPointName;
  OptText destinationPoint;  // code of the destination
  OptText destinationPointName;
  OptInt distance;
  OptInt distanceDone;
  OptInt departureTime;
  OptInt expectedArrivalTime;
  OptText transactionHash;

  static Route fromJson(const JsonValue& object);
};

// A vehicle (a boat), spelt as the native library spells it.
struct Vechicle {
  Shared<Base> base;
  Shared<Engine> engine;  // absent when none is fitted
  SharedList<Weapon> weapons;
  SharedList<HullPlate> hullPlates;
  SharedList<ExpansionPlate> expansionPlates;
  OptInt maxInventoryCapacity;
  SharedList<WorldInventory> inventory;
  OptInt health;
  OptInt maxHealth;
  OptBool hashFishRaddar;
  OptBool hashShipRaddar;
  OptInt crewCount;
  OptBool isAnchored;
  OptText anchoredAt;  // "" means not anchored
  OptText anchoringPointName;
  Shared<Route> route;  // absent when there is no journey
  OptBool hasResource;
  OptBool hasFish;

  static Vechicle fromJson(const JsonValue& object);

  // `record` itself when every present field of `changes` is already the same
  // (the same object, for nested records and lists); else a new vehicle with the
  // present fields of `changes` put in. Only base, engine, weapons, hullPlates,
  // expansionPlates, maxInventoryCapacity, inventory, hashFishRaddar,
  // hashShipRaddar, crewCount, isAnchored, anchoredAt and route can change.
  static Shared<Vechicle> copyWith(const Shared<Vechicle>& record, const Vechicle& changes);
};

// The player's world: profession, cities with their facilities and work, vehicles with their parts, cargo and
// journey. The default-made record, with every field absent, is the state before the first load.
struct WorldLoop {
  Shared<Proffesion> proffesion;
  SharedList<WorldCity> cities;
  SharedList<Vechicle> vechicles;
  OptBool canChangeProffesion;
  OptBool canSeeNewsFeed;

  static WorldLoop fromJson(const JsonValue& object);
};

Shared<WorldLoop> worldLoopFromJson(const QString& text);
Shared<Vechicle> vehicleFromJson(const QString& text);
