/*
 * Opens the dialogs behind each facility command and runs the library call its confirm asks for.
 * Each command first checks its family trait and option flag and, if refused, returns an
 * already-finished false completion. Otherwise it shows its dialog over the root context, with
 * prices or gains from the options (missing amounts count as 0). It then wraps the dialog's close
 * completion so the caller gets true once it closes. Every confirm closes its dialog before
 * calling FacilityActions and runs the caller's callback only when that call succeeds. run
 * dispatches a menu command to these functions, and menuEntries builds the matching entries with
 * active or inactive icons.
 */
#include "widgets/game/control_center/facility_commands.h"

#include <chrono>

#include "helper/dialog_hooks.h"
#include "widgets/common_widgets/add_facility_dialog.h"
#include "widgets/common_widgets/assign_work/assign_work_dialog.h"
#include "widgets/common_widgets/confirm_dialog.h"
#include "widgets/common_widgets/dismantle_facility_dialog.h"
#include "widgets/common_widgets/event_dialog.h"
#include "widgets/common_widgets/upgrade_facility_dialog.h"
#include "widgets/game/control_center/facility_actions.h"
#include "widgets/game/control_center/facility_family.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/navigator.h"
#include "widgets/kit/shell_strings.h"

namespace FacilityCommands {

namespace {

// Dialogs open over the root navigator's page.
QWidget* root(QWidget* context) { return context ? context : navigatorKey().currentContext(); }

// The completion of a dialog that opened: true once it has closed.
Completion opened(const Completion& closed) {
  // Whatever value the dialog closes with, cancel or confirm, `done` finishes with true. A false
  // result is therefore kept for commands that opened nothing. The function returns at once;
  // `done` finishes later.
  Completion done;
  closed.then([done](const QVariant&) { done.complete(true); });
  return done;
}

std::int64_t amount(const OptInt& value) { return value.value_or(0); }

}  // namespace

Completion build(QWidget* context, const Target& target, const CityOptions& options, OnOk onBuilt, BuildSound sound) {
  const FacilityFamily& family = familyOf(target.type);
  if (!family.canBuild(options)) return Completion::done(false);
  const Shared<CostOfAdding> price = family.buildPrice(options);
  const CostOfAdding cost = price ? *price : CostOfAdding{};
  const QString picture = family.levelImage(1);
  // Only a factory plays the sound, and only when the caller does not ask for silence.
  const bool playsSound = sound == BuildSound::AsTheFamily && family.playsBuildSound;
  return opened(showAddFacilityDialog(
      root(context), appString(family.buildKey), picture, target.cityLabel + family.nameSuffix, amount(cost.al),
      amount(cost.cu), amount(cost.fe), amount(cost.ti), target.type,
      [city = target.cityCode, onBuilt, playsSound](QWidget* from, ModalRoute* dialog, Type kind) {
        dialog->close();
        // The dialog closes before the call, so a failed add leaves no dialog open and skips the
        // notice and `onBuilt`.
        if (!FacilityActions::addFacility(city, kind)) return;
        if (playsSound) dialogHooks().playSound(QStringLiteral("facility_built.mp3"), std::chrono::milliseconds(0));
        // The notice uses the kind the dialog reports, not target.type, for its level-1 picture.
        showEventDialog(root(from), QStringLiteral("Facility build complete"),
                        QStringLiteral("Your facility has been built"), familyOf(kind).levelImage(1));
        if (onBuilt) onBuilt();
      }));
}

Completion upgrade(QWidget* context, const Target& target, const FacilityOptions& options,
                   std::optional<std::int64_t> level, OnOk onUpgraded) {
  // Without a level there are no pictures to show, so nothing opens even when the upgrade is
  // allowed.
  if (!options.canUpgrade.value_or(false) || !level) return Completion::done(false);
  const FacilityFamily& family = familyOf(target.type);
  const CostOfUpgrade cost = options.costOfUpgrade ? *options.costOfUpgrade : CostOfUpgrade{};
  // The dialog shows the current and the next level's pictures; a level-2 facility shows levels 2
  // and 3.
  return opened(showUpgradeFacilityDialog(
      root(context), appString(family.upgradeKey), *level, family.levelImage(*level), family.levelImage(*level + 1),
      amount(cost.al), amount(cost.cu), amount(cost.fe), amount(cost.ti),
      [city = target.cityCode, type = target.type, onUpgraded](QWidget*, ModalRoute* dialog, std::int64_t) {
        dialog->close();
        if (FacilityActions::upgradeFacility(city, type) && onUpgraded) onUpgraded();
      }));
}

Completion dismantle(QWidget* context, const Target& target, const FacilityOptions& options,
                     std::optional<std::int64_t> level, OnOk onDismantled) {
  if (!options.canDismantle.value_or(false) || !level) return Completion::done(false);
  const FacilityFamily& family = familyOf(target.type);
  // The gain reuses the upgrade's cost type. A missing gain shows 0 for every metal.
  const CostOfUpgrade gain = options.dismantleGain ? *options.dismantleGain : CostOfUpgrade{};
  return opened(showDismantleFacilityDialog(
      root(context), appString(family.dismantleKey), *level, family.levelImage(*level),
      target.cityCode + family.nameSuffix, amount(gain.al), amount(gain.cu), amount(gain.fe), amount(gain.ti),
      [city = target.cityCode, type = target.type, onDismantled](QWidget*, ModalRoute* dialog, std::int64_t) {
        dialog->close();
        if (FacilityActions::dismantleFacility(city, type) && onDismantled) onDismantled();
      }));
}

Completion assignWork(QWidget* context, const Target& target, const FacilityOptions& options, OnOk onAssigned) {
  const FacilityFamily& family = familyOf(target.type);
  if (!family.hasWork || !options.canAssignNewWork.value_or(false)) return Completion::done(false);
  // The confirm sets the work by its code alone; the city tells the library which facility is
  // meant.
  const auto confirm = [city = target.cityCode, onAssigned](QWidget*, ModalRoute* dialog, const QString& code) {
    dialog->close();
    if (FacilityActions::setFacilityWorkItem(city, code) && onAssigned) onAssigned();
  };
  if (target.type == Type::FACTORY) {
    // Factory works are fetched again on each call. If none come back, no dialog opens and the
    // result is false.
    const SharedList<FactoryItems> items = FacilityActions::factoryItems(target.cityCode);
    if (!items) return Completion::done(false);
    return opened(showAssignWorkDialog(root(context), confirm, items));
  }
  // A research centre's dialog gets no factory list, only the research works.
  return opened(showAssignWorkDialog(root(context), confirm, nullptr, FacilityActions::researchItems(target.cityCode)));
}

Completion cancelWork(QWidget* context, const Target& target, const FacilityOptions& options, OnOk onCancelled) {
  const FacilityFamily& family = familyOf(target.type);
  if (!family.hasWork || !options.canCancelWork.value_or(false)) return Completion::done(false);
  return opened(
      showConfirmDialog(root(context), appString(family.cancelWorkKey),
                        [city = target.cityCode, type = target.type, onCancelled](QWidget*, ModalRoute* dialog) {
                          dialog->close();
                          if (FacilityActions::cancelFacilityWork(city, type) && onCancelled) onCancelled();
                        }));
}

std::vector<MenuEntry> menuEntries(Type type, const FacilityOptions& options) {
  const FacilityFamily& family = familyOf(type);
  // A set flag gives the active picture and an unset or missing one the "-non-active" picture; for
  // example, CanUpgrade gives "CanUpgrade.png" or "CanUpgrade-non-active.png".
  const auto icon = [](const char* name, const OptBool& flag) {
    return QStringLiteral("assets/icons/") + QString::fromLatin1(name) +
           (flag.value_or(false) ? QStringLiteral(".png") : QStringLiteral("-non-active.png"));
  };
  std::vector<MenuEntry> entries{
      {FacilityCommand::Dismantle, QStringLiteral("dismantle"), QStringLiteral("Dismantle"),
       icon("CanDismantle", options.canDismantle)},
      {FacilityCommand::Upgrade, QStringLiteral("upgrade"), QStringLiteral("Upgrade"),
       icon("CanUpgrade", options.canUpgrade)},
  };
  if (family.hasWork) {
    entries.push_back({FacilityCommand::AssignWork, QStringLiteral("assignWork"), QStringLiteral("Assign\nwork"),
                       icon("CanAssignNewWork", options.canAssignNewWork)});
    entries.push_back({FacilityCommand::CancelWork, QStringLiteral("cancelWork"), QStringLiteral("Cancel\nwork"),
                       icon("CanCancelWork", options.canCancelWork)});
  }
  if (family.hasAutoWork) {
    MenuEntry autoWork{FacilityCommand::AutoWork, QStringLiteral("autoWork"), {}, {}};
    // "On" is checked first, so a set auto work shows as on even when it could not be switched on
    // again.
    if (options.isAutoWorkSet.value_or(false)) {
      autoWork.caption = QStringLiteral("Auto work:\nON");
      autoWork.icon = QStringLiteral("assets/icons/IsAutoWorkSet.png");
    } else if (options.canSetAutoWork.value_or(false)) {
      autoWork.caption = QStringLiteral("Auto work:\nOFF");
      autoWork.icon = QStringLiteral("assets/icons/CanSetAutoWork.png");
    } else {
      autoWork.caption = QStringLiteral("Auto work:\nunavailable");
      autoWork.icon = QStringLiteral("assets/icons/CanSetAutoWork-non-active.png");
    }
    entries.push_back(std::move(autoWork));
  }
  return entries;
}

Completion run(FacilityCommand command, QWidget* context, const Target& target, const FacilityOptions& options,
               std::optional<std::int64_t> level, OnOk onOk) {
  switch (command) {
    case FacilityCommand::Dismantle:
      return dismantle(context, target, options, level, std::move(onOk));
    case FacilityCommand::Upgrade:
      return upgrade(context, target, options, level, std::move(onOk));
    case FacilityCommand::AssignWork:
      return assignWork(context, target, options, std::move(onOk));
    case FacilityCommand::CancelWork:
      return cancelWork(context, target, options, std::move(onOk));
    case FacilityCommand::AutoWork:
      // Auto work opens no dialog and its result is not read. It finishes with true so the card
      // still refreshes, and onOk is never called for it.
      FacilityActions::toggleAutoWork(target.cityCode, options);
      return Completion::done(true);
  }
  // Reached only for a value outside the enumeration; nothing runs.
  return Completion::done(false);
}

}  // namespace FacilityCommands
