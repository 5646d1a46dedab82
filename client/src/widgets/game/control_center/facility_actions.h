#pragma once

#include <QString>

#include "models/codes.h"
#include "models/game/city_options.h"
#include "models/game/facility_options.h"
#include "models/game/factory_items.h"
#include "models/game/research_items.h"

// What the facility cards and their dialogs ask of the game library. Each
// call checks its arguments first (a blank city or item code reaches no
// call), decodes the answer and reports a refusal through the error holder,
// whose dialog shows the library's text as plain text. Nothing here throws.
// UI thread only.
namespace FacilityActions {

// The city's and the facility's options now. An answer that is not an
// options object (an error text) gives options with every flag off.
Shared<CityOptions> cityOptions(const QString& city);
Shared<FacilityOptions> facilityOptions(const QString& city, Type type);

// The works on offer for the assign-work dialog; null (reported) when the
// answer is not a list.
SharedList<FactoryItems> factoryItems(const QString& city);
SharedList<ResearchItems> researchItems(const QString& city);

// The commands: true on "OK"; any other answer is reported and gives false.
bool addFacility(const QString& city, Type type);
bool upgradeFacility(const QString& city, Type type);
bool dismantleFacility(const QString& city, Type type);
bool cancelFacilityWork(const QString& city, Type type);
bool setFacilityWorkItem(const QString& city, const QString& itemCode);

// Switches the factory's automatic work off when it is on, else on when the
// options allow it; the library's answer is not read.
void toggleAutoWork(const QString& city, const FacilityOptions& options);

// Reads the world again into `worldLoopProvider`; a world that cannot be
// read leaves the one held.
void reloadWorld();

// The refresh after every command: the world is read again into
// `worldLoopProvider` and the sea map is told to draw it again. A world that
// cannot be read leaves the one held (the map still redraws).
void updateWorldData();

}  // namespace FacilityActions
