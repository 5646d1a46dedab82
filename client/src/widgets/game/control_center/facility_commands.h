#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "helper/completion.h"
#include "models/codes.h"
#include "models/game/city_options.h"
#include "models/game/facility_options.h"

// The facility commands behind the radial-menu entries: each opens its
// dialog on the root navigator (when its flag allows it), and the dialog's
// confirm closes the dialog and then calls the library. The completion
// finishes when the dialog has closed, however it closed, so the caller
// chains its refresh on it; a command whose flag is off opens nothing and
// finishes at once with false (true when a dialog opened).
namespace FacilityCommands {

struct Target {
  QString cityCode;
  QString cityLabel;
  Type type = Type::FACTORY;
};

// Runs after the library has answered a command with "OK".
using OnOk = std::function<void()>;

// Whether a build plays the factory's "facility built" sound (the control
// center's factory card does; the sea map builds silently).
enum class BuildSound { AsTheFamily, Silent };

// Build: the price from the city's options; `onBuilt` runs after an "OK"
// (the "facility built" notice is shown first).
Completion build(QWidget* context, const Target& target, const CityOptions& options, OnOk onBuilt = {},
                 BuildSound sound = BuildSound::AsTheFamily);
// Upgrade and dismantle from `level` (the facility's level in the world;
// none when it is gone from it: nothing opens then).
Completion upgrade(QWidget* context, const Target& target, const FacilityOptions& options,
                   std::optional<std::int64_t> level, OnOk onUpgraded = {});
Completion dismantle(QWidget* context, const Target& target, const FacilityOptions& options,
                     std::optional<std::int64_t> level, OnOk onDismantled = {});
// Assign work (factory, research centre): fetches the works on offer each time.
Completion assignWork(QWidget* context, const Target& target, const FacilityOptions& options, OnOk onAssigned = {});
// Cancel work (factory, research centre): a yes/no question first.
Completion cancelWork(QWidget* context, const Target& target, const FacilityOptions& options, OnOk onCancelled = {});

// The entries of a built facility's radial menu, in menu order: Dismantle,
// Upgrade, then for factories and research centres Assign work and Cancel
// work, then for factories Auto work (its picture and caption tell whether
// it is on, can be switched on, or is unavailable). Each entry's picture is
// the active or the inactive one after its flag.
enum class FacilityCommand { Dismantle, Upgrade, AssignWork, CancelWork, AutoWork };
struct MenuEntry {
  FacilityCommand command;
  QString name;     // "dismantle", "upgrade", "assignWork", "cancelWork", "autoWork"
  QString caption;  // shown in the menu's centre while hovered
  QString icon;
};
std::vector<MenuEntry> menuEntries(Type type, const FacilityOptions& options);

// Runs `command` as its menu entry does, with `level` as for upgrade and
// dismantle. Auto work switches at once, asks nothing and finishes with
// true; the others finish as their command above. `onOk` runs after an "OK"
// (not after auto work, whose answer is not read).
Completion run(FacilityCommand command, QWidget* context, const Target& target, const FacilityOptions& options,
               std::optional<std::int64_t> level, OnOk onOk = {});

}  // namespace FacilityCommands
