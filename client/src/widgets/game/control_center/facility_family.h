#pragma once

#include <QString>

#include "models/codes.h"
#include "models/game/city_options.h"

// What the three facility kinds do differently in the control center and
// their commands: words, pictures, app-string keys and the build price.
struct FacilityFamily {
  Type type;
  // "factory", "mine", "research": the not-built card's title ends with it.
  QString buildNoun;
  // " factory", " mine", " research centre": after a city's label or code.
  QString nameSuffix;
  // "factory", "mine", "researchCentre": object names.
  QString objectWord;
  // The level pictures: prefix + level + ".png".
  QString imagePrefix;
  QString buildKey;
  QString upgradeKey;
  QString dismantleKey;
  QString cancelWorkKey;     // empty for the mine, which cannot stop
  bool showsAllBuildPrices;  // the research centre's card shows four ores, the others iron only
  bool hasWork;              // factory and research centre: assign and cancel work
  bool hasAutoWork;          // factory
  bool playsBuildSound;      // factory: "facility_built.mp3"

  // The wire word of the kind, sent to the library.
  QString typeWord() const { return toString(type); }
  QString levelImage(std::int64_t level) const { return imagePrefix + QString::number(level) + QStringLiteral(".png"); }
  // The city's build flag and price for this kind.
  bool canBuild(const CityOptions& options) const;
  Shared<CostOfAdding> buildPrice(const CityOptions& options) const;
};

const FacilityFamily& familyOf(Type type);
