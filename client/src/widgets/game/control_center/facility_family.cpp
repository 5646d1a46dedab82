/*
 * Holds the fixed traits of the three facility kinds: their display words, their picture path
 * prefix, their text keys, and which of them show all build prices, take work, have auto work or
 * play the build sound. familyOf builds each family once and hands out references that stay valid
 * for the whole run, so cards and commands can keep them.
 */
#include "widgets/game/control_center/facility_family.h"

namespace {

FacilityFamily make(Type type, const char* noun, const char* suffix, const char* objectWord, const char* picture,
                    const char* key, const char* cancelKey, bool allPrices, bool work, bool autoWork, bool sound) {
  // The one key word gives three text keys; "factory" yields "add_factory_text",
  // "factory_upgrade_text" and "factory_dismantle_text".
  const QString word = QString::fromLatin1(key);
  return FacilityFamily{type,
                        QString::fromLatin1(noun),
                        QString::fromLatin1(suffix),
                        QString::fromLatin1(objectWord),
                        QStringLiteral("assets/constructs/") + QString::fromLatin1(picture) + QStringLiteral("-lvl-"),
                        QStringLiteral("add_") + word + QStringLiteral("_text"),
                        word + QStringLiteral("_upgrade_text"),
                        word + QStringLiteral("_dismantle_text"),
                        QString::fromLatin1(cancelKey),
                        allPrices,
                        work,
                        autoWork,
                        sound};
}

}  // namespace

// A missing flag in the city's options means the kind cannot be built.
bool FacilityFamily::canBuild(const CityOptions& options) const {
  switch (type) {
    case Type::FACTORY:
      return options.canAddFactory.value_or(false);
    case Type::MINE:
      return options.canAddMine.value_or(false);
    case Type::RESEARCH_CENTRE:
      return options.canAddResearchCentre.value_or(false);
  }
  return false;
}

// Null when the city's options carry no price for this kind; callers then treat every amount as 0.
Shared<CostOfAdding> FacilityFamily::buildPrice(const CityOptions& options) const {
  switch (type) {
    case Type::FACTORY:
      return options.costOfAddingFactory;
    case Type::MINE:
      return options.costOfAddingMine;
    case Type::RESEARCH_CENTRE:
      return options.costOfAddingResearchCentre;
  }
  return nullptr;
}

const FacilityFamily& familyOf(Type type) {
  // Function-local statics are built on first use and live until exit, which makes it safe to keep
  // the returned references.
  static const FacilityFamily factory = make(Type::FACTORY, "factory", " factory", "factory", "factory", "factory",
                                             "factory_cancel_work", false, true, true, true);
  static const FacilityFamily mine =
      make(Type::MINE, "mine", " mine", "mine", "mine", "mine", "", false, false, false, false);
  static const FacilityFamily research =
      make(Type::RESEARCH_CENTRE, "research", " research centre", "researchCentre", "research-centre", "research",
           "research_cancel_work", true, true, false, false);
  switch (type) {
    case Type::FACTORY:
      return factory;
    case Type::MINE:
      return mine;
    case Type::RESEARCH_CENTRE:
      return research;
  }
  // A Type outside the three kinds gets the factory family.
  return factory;
}
