#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "models/enum_values.h"

// The codes and status words the game sends and compares, each an enumeration
// with its wire text beside it. `toString` gives the wire text; the matching
// `...FromString` reads it back exactly (case-sensitive) and gives nothing for
// a text the game does not use. Code compares these values, never the texts.

// Where the game is played. The wire value is the number: 1 the lake, 2 the sea.
enum class EcoSystem { Lake = 1, Sea = 2 };

constexpr int toInt(EcoSystem value) { return static_cast<int>(value); }
std::optional<EcoSystem> ecoSystemFromInt(std::int64_t value);
// "1" or "2", as the ecosystem switch sends it.
QString toString(EcoSystem value);
std::optional<EcoSystem> ecoSystemFromString(const QString& text);

// The pages of the main layout. The number is the top bar's `activeMenuProvider`
// value (1 Home ... 7 Settings); the control center has no button of its own
// and takes 8. `NavigationEvents` orders the same pages otherwise; its mapping
// to these values sits beside it.
enum class Page { Home = 1, Market, Inventory, Shop, Wallet, Achievements, Settings, ControlCenter };

constexpr int toInt(Page page) { return static_cast<int>(page); }
std::optional<Page> pageFromInt(std::int64_t value);
// "home", "market", "inventory", "shop", "wallet", "achievements", "settings", "control-center".
QString toString(Page page);
std::optional<Page> pageFromString(const QString& text);

// The player's trade.
enum class Profession { Fisherman, Pirate };

// "FISHERMAN", "PIRATE".
QString toString(Profession profession);
std::optional<Profession> professionFromString(const QString& text);
// The same for a text an answer may leave out.
std::optional<Profession> professionFromString(const std::optional<QString>& text);
// The profession a switch leads to.
constexpr Profession otherProfession(Profession profession) {
  return profession == Profession::Fisherman ? Profession::Pirate : Profession::Fisherman;
}

// The state words of the chain and the peer network.
enum class StatusWord { Ready, Syncing };

// "READY", "SYNCING".
QString toString(StatusWord word);
std::optional<StatusWord> statusWordFromString(const QString& text);
std::optional<StatusWord> statusWordFromString(const std::optional<QString>& text);

// The places of the world: the lake's home, the four cities and the two open-sea points.
enum class LocationCode { SatLake, Al, Cu, Fe, Ti, X, Y };

// "SAT-LAKE", "AL", "CU", "FE", "TI", "X", "Y".
QString toString(LocationCode code);
std::optional<LocationCode> locationCodeFromString(const QString& text);
std::optional<LocationCode> locationCodeFromString(const std::optional<QString>& text);

// The kind of a facility.
enum class Type { FACTORY, MINE, RESEARCH_CENTRE };

// "factory", "mine", "research-centre"; the facility commands send the wire
// text read from `typeValues.reverse()`.
extern const EnumValues<Type> typeValues;
const EnumValues<Type>& enumTable(Type);
QString toString(Type type);
std::optional<Type> typeFromString(const QString& text);

// The control center's boat filter: every boat, boats lying at an anchorage,
// boats under way.
enum class BoatFilter { All, Anchored, OnRoute };

// "All", "Anchored", "On route" (also the texts the filter shows).
QString toString(BoatFilter filter);
std::optional<BoatFilter> boatFilterFromString(const QString& text);

// The slots of a boat's equipment, as the equip and unequip commands name
// them; the radars are only shown.
enum class SlotType { Weapon, Ammo, Hull, Expansion, Engine, Radar };

// "weapon", "ammo", "hull", "expansion", "engine", "radar".
QString toString(SlotType type);
std::optional<SlotType> slotTypeFromString(const QString& text);

// The two kinds of ammunition a weapon can load. On a weapon record the kind
// is a number: 1 armour-piercing, any other value anti-infantry.
enum class AmmoType { ArmorPiercing, AntiInfantry };

// "armor-piercing-ammo", "anti-infantry-ammo": the item codes the ammunition
// switch sends.
QString toString(AmmoType type);
std::optional<AmmoType> ammoTypeFromString(const QString& text);
AmmoType ammoTypeFromLoaded(std::optional<std::int64_t> ammoTypeLoaded);

// The side of a fight, as a round's actor names it.
enum class BattleSide { Fisherman, Pirate };

// "F", "P".
QString toString(BattleSide side);
std::optional<BattleSide> battleSideFromString(const QString& text);
std::optional<BattleSide> battleSideFromString(const std::optional<QString>& text);

// How the player's boat came out of a fight (`youAre` of a fight log).
enum class FightOutcome { Winner, Looser };

// "WINNER", "LOOSER".
QString toString(FightOutcome outcome);
std::optional<FightOutcome> fightOutcomeFromString(const QString& text);
std::optional<FightOutcome> fightOutcomeFromString(const std::optional<QString>& text);
