/*
 * Keeps one process-wide DialogHooks, built from the defaults on the first call to `dialogHooks`.
 * The shell overwrites single members, while `resetDialogHooks` replaces the whole struct and
 * drops every installed function.
 */
#include "helper/dialog_hooks.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

// Each default dialog hook returns an already finished Completion, so continuations chained on it
// still run, queued to a later event-loop step.
Completion closedAtOnce() { return Completion::done(); }

DialogHooks defaultHooks() {
  DialogHooks hooks;
  // activeWindow may be null when no window of the app has focus.
  hooks.dialogContext = [] { return QApplication::activeWindow(); };
  hooks.showWaitDialog = [] { return closedAtOnce(); };
  hooks.hideWaitDialog = [] { return closedAtOnce(); };
  hooks.showInfoDialog = [](const QString&, const QString&) { return closedAtOnce(); };
  hooks.showEventDialog = [](const QString&, const QString&, const QString&) { return closedAtOnce(); };
  hooks.showAchievementDialog = [](const QString&, const QString&, const QString&) { return closedAtOnce(); };
  hooks.showHomeCityDialog = [] { return closedAtOnce(); };
  hooks.showBattleAftermathDialog = [](const BattleData&) { return closedAtOnce(); };
  hooks.showNewsFeedDialog = [](QWidget*) { return closedAtOnce(); };
  hooks.showControlCenterDialog = [] { return closedAtOnce(); };
  hooks.showFishingDialog = [](QWidget*, const std::shared_ptr<const std::vector<FishingContent>>&) {
    return closedAtOnce();
  };
  hooks.playSound = [](const QString&, std::chrono::milliseconds) {};
  hooks.snackQueueEmpty = [] { return true; };
  hooks.snackCount = [] { return 0; };
  hooks.setSnackCount = [](int) {};
  hooks.addSnack = [](const QString&, const QDateTime&) {};
  // QCoreApplication::exit ends the event loop with this code.
  hooks.exitApplication = [](int code) { QCoreApplication::exit(code); };
  return hooks;
}

}  // namespace

DialogHooks& dialogHooks() {
  static DialogHooks hooks = defaultHooks();
  return hooks;
}

void resetDialogHooks() { dialogHooks() = defaultHooks(); }
