/*
 * Maps the program's enums to and from the texts that the server and the pages use, and maps some
 * enums from numbers. Each text mapping is an EnumValues table. Most of these tables are
 * function-local statics in an unnamed namespace, built on first call, and the public toString and
 * FromString functions only forward to them. Numbers go through fromInt, which checks a range
 * instead of a table. Optional texts go through fromOptional, which skips the lookup when the text
 * is missing.
 */
#include "models/codes.h"

namespace {

// The texts "1" and "2" belong to the text lookup only. ecoSystemFromInt works from the enum's own
// numbers and does not read this table.
const EnumValues<EcoSystem>& ecoSystemValues() {
  static const EnumValues<EcoSystem> table{
      {QStringLiteral("1"), EcoSystem::Lake},
      {QStringLiteral("2"), EcoSystem::Sea},
  };
  return table;
}

const EnumValues<Page>& pageValues() {
  // Page texts are lower case, with a hyphen in "control-center", and are the text form toString
  // gives for each page.
  static const EnumValues<Page> table{
      {QStringLiteral("home"), Page::Home},           {QStringLiteral("market"), Page::Market},
      {QStringLiteral("inventory"), Page::Inventory}, {QStringLiteral("shop"), Page::Shop},
      {QStringLiteral("wallet"), Page::Wallet},       {QStringLiteral("achievements"), Page::Achievements},
      {QStringLiteral("settings"), Page::Settings},   {QStringLiteral("control-center"), Page::ControlCenter},
  };
  return table;
}

const EnumValues<Profession>& professionValues() {
  static const EnumValues<Profession> table{
      {QStringLiteral("FISHERMAN"), Profession::Fisherman},
      {QStringLiteral("PIRATE"), Profession::Pirate},
  };
  return table;
}

const EnumValues<StatusWord>& statusWordValues() {
  static const EnumValues<StatusWord> table{
      {QStringLiteral("READY"), StatusWord::Ready},
      {QStringLiteral("SYNCING"), StatusWord::Syncing},
  };
  return table;
}

const EnumValues<LocationCode>& locationCodeValues() {
  static const EnumValues<LocationCode> table{
      {QStringLiteral("SAT-LAKE"), LocationCode::SatLake},
      {QStringLiteral("AL"), LocationCode::Al},
      {QStringLiteral("CU"), LocationCode::Cu},
      {QStringLiteral("FE"), LocationCode::Fe},
      {QStringLiteral("TI"), LocationCode::Ti},
      {QStringLiteral("X"), LocationCode::X},
      {QStringLiteral("Y"), LocationCode::Y},
  };
  return table;
}

// A number that names a member: the member whose value it is, else nothing.
template <class E>
std::optional<E> fromInt(std::int64_t value, E first, E last) {
  // Any number between the values of the first and last members, both ends included, is cast to
  // the enum. The check is therefore right only while the members in that range are numbered
  // without gaps. The enum values are compared through int.
  if (value < static_cast<int>(first) || value > static_cast<int>(last)) return std::nullopt;
  return static_cast<E>(value);
}

// A text that may be missing: nothing when it is, else `parse` of it.
template <class E>
std::optional<E> fromOptional(const std::optional<QString>& text, std::optional<E> (*parse)(const QString&)) {
  // A present text that names no member still gives nothing, through parse.
  return text ? parse(*text) : std::nullopt;
}

const EnumValues<BattleSide>& battleSideValues() {
  static const EnumValues<BattleSide> table{
      {QStringLiteral("F"), BattleSide::Fisherman},
      {QStringLiteral("P"), BattleSide::Pirate},
  };
  return table;
}

const EnumValues<FightOutcome>& fightOutcomeValues() {
  // LOOSER is the spelling this table holds, so toString of Looser gives it, and it is the text
  // matched for Looser.
  static const EnumValues<FightOutcome> table{
      {QStringLiteral("WINNER"), FightOutcome::Winner},
      {QStringLiteral("LOOSER"), FightOutcome::Looser},
  };
  return table;
}

}  // namespace

std::optional<EcoSystem> ecoSystemFromInt(std::int64_t value) {
  // Lake and Sea are the ends of the range, so a number outside their values gives nothing.
  return fromInt(value, EcoSystem::Lake, EcoSystem::Sea);
}
QString toString(EcoSystem value) { return ecoSystemValues().toString(value); }
std::optional<EcoSystem> ecoSystemFromString(const QString& text) { return ecoSystemValues().fromString(text); }

std::optional<Page> pageFromInt(std::int64_t value) { return fromInt(value, Page::Home, Page::ControlCenter); }
QString toString(Page page) { return pageValues().toString(page); }
std::optional<Page> pageFromString(const QString& text) { return pageValues().fromString(text); }

QString toString(Profession profession) { return professionValues().toString(profession); }
std::optional<Profession> professionFromString(const QString& text) { return professionValues().fromString(text); }
std::optional<Profession> professionFromString(const std::optional<QString>& text) {
  // The explicit template argument fixes the pointer type, which picks the QString overload out of
  // the two professionFromString overloads.
  return fromOptional<Profession>(text, professionFromString);
}

QString toString(StatusWord word) { return statusWordValues().toString(word); }
std::optional<StatusWord> statusWordFromString(const QString& text) { return statusWordValues().fromString(text); }
std::optional<StatusWord> statusWordFromString(const std::optional<QString>& text) {
  return fromOptional<StatusWord>(text, statusWordFromString);
}

QString toString(LocationCode code) { return locationCodeValues().toString(code); }
std::optional<LocationCode> locationCodeFromString(const QString& text) {
  return locationCodeValues().fromString(text);
}
std::optional<LocationCode> locationCodeFromString(const std::optional<QString>& text) {
  return fromOptional<LocationCode>(text, locationCodeFromString);
}

// Unlike the other tables, this is a namespace-scope object built during static initialization,
// and enumTable(Type) hands it out by reference. Code running in the static initializers of other
// files cannot count on it being built yet.
const EnumValues<Type> typeValues{
    {QStringLiteral("factory"), Type::FACTORY},
    {QStringLiteral("mine"), Type::MINE},
    {QStringLiteral("research-centre"), Type::RESEARCH_CENTRE},
};

const EnumValues<Type>& enumTable(Type) { return typeValues; }
QString toString(Type type) { return typeValues.toString(type); }
std::optional<Type> typeFromString(const QString& text) { return typeValues.fromString(text); }

namespace {

const EnumValues<BoatFilter>& boatFilterValues() {
  // The texts are capitalised words, with a space in "On route", and are what toString gives for
  // each filter.
  static const EnumValues<BoatFilter> table{
      {QStringLiteral("All"), BoatFilter::All},
      {QStringLiteral("Anchored"), BoatFilter::Anchored},
      {QStringLiteral("On route"), BoatFilter::OnRoute},
  };
  return table;
}

const EnumValues<SlotType>& slotTypeValues() {
  static const EnumValues<SlotType> table{
      {QStringLiteral("weapon"), SlotType::Weapon}, {QStringLiteral("ammo"), SlotType::Ammo},
      {QStringLiteral("hull"), SlotType::Hull},     {QStringLiteral("expansion"), SlotType::Expansion},
      {QStringLiteral("engine"), SlotType::Engine}, {QStringLiteral("radar"), SlotType::Radar},
  };
  return table;
}

const EnumValues<AmmoType>& ammoTypeValues() {
  static const EnumValues<AmmoType> table{
      {QStringLiteral("armor-piercing-ammo"), AmmoType::ArmorPiercing},
      {QStringLiteral("anti-infantry-ammo"), AmmoType::AntiInfantry},
  };
  return table;
}

}  // namespace

QString toString(BoatFilter filter) { return boatFilterValues().toString(filter); }
std::optional<BoatFilter> boatFilterFromString(const QString& text) { return boatFilterValues().fromString(text); }

QString toString(SlotType type) { return slotTypeValues().toString(type); }
std::optional<SlotType> slotTypeFromString(const QString& text) { return slotTypeValues().fromString(text); }

QString toString(AmmoType type) { return ammoTypeValues().toString(type); }
std::optional<AmmoType> ammoTypeFromString(const QString& text) { return ammoTypeValues().fromString(text); }
AmmoType ammoTypeFromLoaded(std::optional<std::int64_t> ammoTypeLoaded) {
  // Only 1 picks armor-piercing. Any other number, and a missing value (an empty optional never
  // equals 1), picks anti-infantry. For example, 1 gives ArmorPiercing, while 2, 0 or no value
  // give AntiInfantry.
  return ammoTypeLoaded == 1 ? AmmoType::ArmorPiercing : AmmoType::AntiInfantry;
}

QString toString(BattleSide side) { return battleSideValues().toString(side); }
std::optional<BattleSide> battleSideFromString(const QString& text) { return battleSideValues().fromString(text); }
// A missing side text gives nothing; a present one goes to the "F" or "P" lookup.
std::optional<BattleSide> battleSideFromString(const std::optional<QString>& text) {
  return fromOptional<BattleSide>(text, battleSideFromString);
}

QString toString(FightOutcome outcome) { return fightOutcomeValues().toString(outcome); }
std::optional<FightOutcome> fightOutcomeFromString(const QString& text) {
  return fightOutcomeValues().fromString(text);
}
std::optional<FightOutcome> fightOutcomeFromString(const std::optional<QString>& text) {
  return fromOptional<FightOutcome>(text, fightOutcomeFromString);
}
