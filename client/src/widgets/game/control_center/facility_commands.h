#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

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

// Build: the price from the city's options; `onBuilt` runs after an "OK"
// (the "facility built" notice is shown first).
Completion build(QWidget* context, const Target& target, const CityOptions& options,
                 std::function<void()> onBuilt = {});
// Upgrade and dismantle from `level` (the facility's level in the world;
// none when it is gone from it: nothing opens then).
Completion upgrade(QWidget* context, const Target& target, const FacilityOptions& options,
                   std::optional<std::int64_t> level);
Completion dismantle(QWidget* context, const Target& target, const FacilityOptions& options,
                     std::optional<std::int64_t> level, std::function<void()> onDismantled = {});
// Assign work (factory, research centre): fetches the works on offer each time.
Completion assignWork(QWidget* context, const Target& target, const FacilityOptions& options);
// Cancel work (factory, research centre): a yes/no question first.
Completion cancelWork(QWidget* context, const Target& target, const FacilityOptions& options);

}  // namespace FacilityCommands
