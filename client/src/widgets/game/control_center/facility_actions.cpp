/*
 * Wraps the game library's city and facility calls. Reads decode the library's JSON answers into
 * option or item records, commands compare the answer with "OK", and failures go to the error
 * holder. Option reads fall back to a default record, so callers get non-null options, while item
 * lists stay null on failure. `updateWorldData` reloads the world into the shared provider and
 * marks the local map dirty.
 */
#include "widgets/game/control_center/facility_actions.h"

#include "api/backend.h"
#include "models/providers/global_state.h"
#include "helper/guard.h"
#include "models/game/world_loop.h"
#include "models/providers/error_provider.h"
#include "models/providers/world_loop_provider.h"
#include "widgets/game/sea_map/sea_map.h"

namespace FacilityActions {

namespace {

const QString ok = QStringLiteral("OK");

// Looked up through the global state on each call, so the current error holder gets the library's
// text unchanged.
void raise(const QString& answer) { globalStateContainer().read(errorProvider).raiseError(Error{answer}); }

// Runs one command: nothing when an argument is blank; "OK" is true; any
// other answer, or a failed call, is reported.
bool command(const QStringList& arguments, const std::function<QString()>& call) {
  // A blank argument returns false before any call and raises nothing, so the caller gets false
  // with no dialog shown.
  for (const QString& argument : arguments)
    if (argument.trimmed().isEmpty()) return false;
  bool done = false;
  // When the call itself fails, `reported` handles it and `done` stays false.
  reported([&] {
    const QString answer = call();
    done = answer == ok;
    if (!done) raise(answer);
  });
  return done;
}

template <class R>
Shared<R> optionsOr(const std::function<Shared<R>()>& read) {
  Shared<R> options;
  guarded("facility options", [&] { options = read(); });
  // A null read, whether from a failed call or an answer that decodes to nothing, becomes a
  // default-constructed record.
  return options ? options : std::make_shared<const R>();
}

}  // namespace

Shared<CityOptions> cityOptions(const QString& city) {
  if (city.trimmed().isEmpty()) return std::make_shared<const CityOptions>();
  return optionsOr<CityOptions>(
      [&] { return cityOptionsFromJson(Backend::backendFacade().Game.gGetCityOptions(city)); });
}

Shared<FacilityOptions> facilityOptions(const QString& city, Type type) {
  if (city.trimmed().isEmpty()) return std::make_shared<const FacilityOptions>();
  return optionsOr<FacilityOptions>(
      [&] { return facilityOptionsFromJson(Backend::backendFacade().Game.gGetFacilityOptions(city, toString(type))); });
}

SharedList<FactoryItems> factoryItems(const QString& city) {
  SharedList<FactoryItems> items;
  // Unlike the options, a failed call or decode leaves `items` null for the caller to test.
  reported([&] { items = factoryItemsFromJson(Backend::backendFacade().Game.gGetAvailabeFactoryItems(city)); });
  return items;
}

SharedList<ResearchItems> researchItems(const QString& city) {
  SharedList<ResearchItems> items;
  reported([&] { items = researchItemsFromJson(Backend::backendFacade().Game.gGetAvailableResearchItems(city)); });
  return items;
}

bool addFacility(const QString& city, Type type) {
  return command({city}, [&] { return Backend::backendFacade().Game.gAddFacility(city, toString(type)); });
}

bool upgradeFacility(const QString& city, Type type) {
  return command({city}, [&] { return Backend::backendFacade().Game.gUpgradeFacility(city, toString(type)); });
}

bool dismantleFacility(const QString& city, Type type) {
  return command({city}, [&] { return Backend::backendFacade().Game.gDismantleFacility(city, toString(type)); });
}

bool cancelFacilityWork(const QString& city, Type type) {
  return command({city}, [&] { return Backend::backendFacade().Game.gCancelFacilityWork(city, toString(type)); });
}

bool setFacilityWorkItem(const QString& city, const QString& itemCode) {
  return command({city, itemCode}, [&] { return Backend::backendFacade().Game.gSetFacilityWorkItem(city, itemCode); });
}

void toggleAutoWork(const QString& city, const FacilityOptions& options) {
  if (city.trimmed().isEmpty()) return;
  guarded("auto work", [&] {
    // The set flag wins: when it is on, the work is unset even if setting is also allowed. When
    // neither flag holds, nothing is called.
    if (options.isAutoWorkSet.value_or(false)) {
      Backend::backendFacade().Game.gUnSetAutoWork(city);
    } else if (options.canSetAutoWork.value_or(false)) {
      Backend::backendFacade().Game.gSetAutoWork(city);
    }
  });
}

void reloadWorld() {
  guarded("world reload", [] {
    const Shared<WorldLoop> world = worldLoopFromJson(Backend::backendFacade().Game.gGetWorld());
    // Only a decoded world replaces the held one, so an unreadable answer keeps the old world.
    if (world) globalStateContainer().read(worldLoopProvider).replace(world);
  });
}

void updateWorldData() {
  reloadWorld();
  // Set even when the reload kept the old world, so the sea map still redraws whatever world is
  // held.
  globalStateContainer().write(localIsDirtyProvider, true);
}

}  // namespace FacilityActions
