/*
 * Checks the enum conversions of models/codes.h. Each listed member must print as its wire text
 * and parse back from it. Texts that differ in case, spacing or spelling must give no value, and
 * so must empty optional inputs. The integer conversions must accept only their members' numbers.
 * The file also checks the loaded-flag mapping to ammo type and the swap between professions. A
 * helper template runs both directions over a list of member and text pairs.
 */
#include <gtest/gtest.h>

#include "models/codes.h"

namespace {

// One member and the exact text it must print as and parse from.
template <class E>
struct CodeCase {
  E value;
  const char* text;
};

template <class E>
void expectRoundTrips(std::initializer_list<CodeCase<E>> cases, std::optional<E> (*parse)(const QString&)) {
  for (const auto& entry : cases) {
    const QString text = QString::fromLatin1(entry.text);
    // Both directions are checked, so a table that prints one text but parses another fails. The
    // streamed text names the failing pair.
    EXPECT_EQ(toString(entry.value), text);
    EXPECT_EQ(parse(text), entry.value) << entry.text;
  }
}

TEST(Codes, EveryValueRoundTripsThroughItsWireText) {
  // EcoSystem's wire texts are the digits "1" and "2", the same numbers ecoSystemFromInt accepts.
  expectRoundTrips<EcoSystem>({{EcoSystem::Lake, "1"}, {EcoSystem::Sea, "2"}}, ecoSystemFromString);
  expectRoundTrips<Page>({{Page::Home, "home"},
                          {Page::Market, "market"},
                          {Page::Inventory, "inventory"},
                          {Page::Shop, "shop"},
                          {Page::Wallet, "wallet"},
                          {Page::Achievements, "achievements"},
                          {Page::Settings, "settings"},
                          {Page::ControlCenter, "control-center"}},
                         pageFromString);
  expectRoundTrips<Profession>({{Profession::Fisherman, "FISHERMAN"}, {Profession::Pirate, "PIRATE"}},
                               professionFromString);
  expectRoundTrips<StatusWord>({{StatusWord::Ready, "READY"}, {StatusWord::Syncing, "SYNCING"}}, statusWordFromString);
  expectRoundTrips<LocationCode>({{LocationCode::SatLake, "SAT-LAKE"},
                                  {LocationCode::Al, "AL"},
                                  {LocationCode::Cu, "CU"},
                                  {LocationCode::Fe, "FE"},
                                  {LocationCode::Ti, "TI"},
                                  {LocationCode::X, "X"},
                                  {LocationCode::Y, "Y"}},
                                 locationCodeFromString);
  expectRoundTrips<Type>({{Type::FACTORY, "factory"}, {Type::MINE, "mine"}, {Type::RESEARCH_CENTRE, "research-centre"}},
                         typeFromString);
  // Matching is exact, including the capital of "All" and the space in "On route".
  expectRoundTrips<BoatFilter>(
      {{BoatFilter::All, "All"}, {BoatFilter::Anchored, "Anchored"}, {BoatFilter::OnRoute, "On route"}},
      boatFilterFromString);
  expectRoundTrips<SlotType>({{SlotType::Weapon, "weapon"},
                              {SlotType::Ammo, "ammo"},
                              {SlotType::Hull, "hull"},
                              {SlotType::Expansion, "expansion"},
                              {SlotType::Engine, "engine"},
                              {SlotType::Radar, "radar"}},
                             slotTypeFromString);
  expectRoundTrips<AmmoType>(
      {{AmmoType::ArmorPiercing, "armor-piercing-ammo"}, {AmmoType::AntiInfantry, "anti-infantry-ammo"}},
      ammoTypeFromString);
  expectRoundTrips<BattleSide>({{BattleSide::Fisherman, "F"}, {BattleSide::Pirate, "P"}}, battleSideFromString);
  // "LOOSER" is the spelling accepted; "LOSER" is among the unknown texts below.
  expectRoundTrips<FightOutcome>({{FightOutcome::Winner, "WINNER"}, {FightOutcome::Looser, "LOOSER"}},
                                 fightOutcomeFromString);
}

TEST(Codes, OnlyALoadedOneIsArmourPiercing) {
  // Only 1 gives ArmorPiercing. Zero, 2, -1 and an empty optional all fall back to AntiInfantry,
  // so this mapping always yields a member.
  EXPECT_EQ(ammoTypeFromLoaded(1), AmmoType::ArmorPiercing);
  for (const std::optional<std::int64_t> other : {std::optional<std::int64_t>(0), std::optional<std::int64_t>(2),
                                                  std::optional<std::int64_t>(-1), std::optional<std::int64_t>()}) {
    EXPECT_EQ(ammoTypeFromLoaded(other), AmmoType::AntiInfantry);
  }
}

TEST(Codes, UnknownOrMissingTextsNameNothing) {
  // Near misses: changed case, a trailing blank, an underscore for a hyphen, and numbers outside
  // EcoSystem's 1 and 2. Every reader must reject each of them, so none may trim or fold case.
  for (const char* text : {"", " ", "ready", "Ready", "READY ", "pirate", "sat-lake", "SAT_LAKE", "0", "3", "Home",
                           "FACTORY", "ZZ", "all", "On Route", "Weapon", "f", "LOSER"}) {
    const QString unknown = QString::fromLatin1(text);
    EXPECT_FALSE(ecoSystemFromString(unknown)) << text;
    EXPECT_FALSE(pageFromString(unknown)) << text;
    EXPECT_FALSE(professionFromString(unknown)) << text;
    EXPECT_FALSE(statusWordFromString(unknown)) << text;
    EXPECT_FALSE(locationCodeFromString(unknown)) << text;
    EXPECT_FALSE(typeFromString(unknown)) << text;
    EXPECT_FALSE(boatFilterFromString(unknown)) << text;
    EXPECT_FALSE(slotTypeFromString(unknown)) << text;
    EXPECT_FALSE(ammoTypeFromString(unknown)) << text;
    EXPECT_FALSE(battleSideFromString(unknown)) << text;
    EXPECT_FALSE(fightOutcomeFromString(unknown)) << text;
  }
  // An empty optional text gives no value from each reader that takes one.
  const std::optional<QString> missing;
  EXPECT_FALSE(professionFromString(missing));
  EXPECT_FALSE(statusWordFromString(missing));
  EXPECT_FALSE(locationCodeFromString(missing));
  EXPECT_FALSE(battleSideFromString(missing));
  EXPECT_FALSE(fightOutcomeFromString(missing));
  // A present optional text is read the same as the plain text.
  EXPECT_EQ(statusWordFromString(std::optional<QString>(QStringLiteral("READY"))), StatusWord::Ready);
}

TEST(Codes, NumbersNameOnlyTheirMembers) {
  EXPECT_EQ(ecoSystemFromInt(1), EcoSystem::Lake);
  EXPECT_EQ(ecoSystemFromInt(2), EcoSystem::Sea);
  // 1 << 40 lies beyond 32 bits; it must give no member.
  for (const std::int64_t number : {0LL, 3LL, -1LL, 1LL << 40}) {
    EXPECT_FALSE(ecoSystemFromInt(number)) << number;
    // 3 names a page, so it is swapped for 9 here. The next loop shows that page numbers run from
    // 1 to 8.
    EXPECT_FALSE(pageFromInt(number == 3 ? 9 : number)) << number;
  }
  // The dereference is sound only because each of 1 to 8 names a page; toInt must give back the
  // same number.
  for (int number = 1; number <= 8; ++number) EXPECT_EQ(toInt(*pageFromInt(number)), number);
  EXPECT_EQ(otherProfession(Profession::Fisherman), Profession::Pirate);
  EXPECT_EQ(otherProfession(Profession::Pirate), Profession::Fisherman);
}

}  // namespace
