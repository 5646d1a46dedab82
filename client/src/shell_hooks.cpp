/*
 * Fills the game-state code's DialogHooks with lambdas that open the shell's dialogs, play sounds,
 * reach the snack queue and exit the application. This keeps that code free of any direct
 * dependence on widgets. Most dialog hooks take the navigator key's current context at the moment
 * the hook runs, not at install time. Some go through the `dialogContext` hook instead, the
 * news-feed and fishing hooks take the caller's context, and the achievement hook takes none.
 */
#include "shell_hooks.h"

#include <QCoreApplication>

#include "helper/dialog_hooks.h"
#include "models/providers/global_state.h"
#include "models/providers/preferences.h"
#include "notification_audio.h"
#include "widgets/common_widgets/achievement_dialog.h"
#include "widgets/common_widgets/battle_aftermath_dialog.h"
#include "widgets/common_widgets/event_dialog.h"
#include "widgets/common_widgets/home_city_dialog.h"
#include "widgets/common_widgets/info_dialog.h"
#include "widgets/common_widgets/wait_dialog.h"
#include "widgets/game/control_center/world_control_dialog.h"
#include "widgets/game/news_feed/news_feed_dialog.h"
#include "widgets/kit/navigator.h"
#include "widgets/kit/snack_data.h"
#include "widgets/moduls/fishing/fishing-dialog.h"

void installShellHooks() {
  DialogHooks& hooks = dialogHooks();
  // Looked up on every call, so it follows whichever screen the navigator shows at that moment.
  hooks.dialogContext = [] { return navigatorKey().currentContext(); };
  hooks.showWaitDialog = [] {
    WaitDialog dialog(navigatorKey().currentContext(), ProgressDialogType::Normal);
    // The dialog is styled with its defaults before showing, and the hook hands back the result of
    // the show.
    dialog.style();
    return dialog.show();
  };
  hooks.hideWaitDialog = [] { return WaitDialog(navigatorKey().currentContext(), ProgressDialogType::Normal).hide(); };
  hooks.showInfoDialog = [](const QString& header, const QString& message) {
    return showInfoDialog(navigatorKey().currentContext(), header, message);
  };
  hooks.showEventDialog = [](const QString& header, const QString& message, const QString& image) {
    return showEventDialog(navigatorKey().currentContext(), header, message, image);
  };
  hooks.showAchievementDialog = [](const QString& title, const QString& message, const QString& image) {
    // Opened without any context, unlike the other dialog hooks.
    return showAchievementDialog(title, message, image);
  };
  // Goes through the `dialogContext` hook rather than the navigator key. Replacing that hook
  // therefore changes where this dialog and the battle and control-center dialogs open.
  hooks.showHomeCityDialog = [] { return showHomeCityDialog(dialogHooks().dialogContext()); };
  hooks.showBattleAftermathDialog = [](const BattleData& battle) {
    return showBattleAftermathDialog(dialogHooks().dialogContext(), battle);
  };
  hooks.showNewsFeedDialog = [](QWidget* context) { return showNewsFeedDialog(context); };
  hooks.showControlCenterDialog = [] { return showControlCenterDialog(dialogHooks().dialogContext()); };
  hooks.showFishingDialog = [](QWidget* context, const std::shared_ptr<const std::vector<FishingContent>>& catches) {
    return showFishingDialog(context, catches);
  };
  hooks.playSound = [](const QString& sound, std::chrono::milliseconds delay) {
    // The sound's delay is passed straight on. A zero preference volume means nothing plays and
    // the delay never starts.
    NotificationAudio::instance().playSound(sound, delay);
  };
  // The snack hooks work on the global state container. The queue lives under `allSnacksProvider`
  // and the count under `snackCountProvider`.
  hooks.snackQueueEmpty = [] { return globalStateContainer().value(allSnacksProvider).empty(); };
  hooks.snackCount = [] { return globalStateContainer().value(snackCountProvider); };
  hooks.setSnackCount = [](int count) { globalStateContainer().write(snackCountProvider, count); };
  hooks.addSnack = [](const QString& message, const QDateTime& time) {
    // `read` yields the queue object itself, and `addSnack` adds the message with its time to it.
    globalStateContainer().read(allSnacksProvider).addSnack({message, time});
  };
  hooks.exitApplication = [](int code) {
    // The normal exit: the preferences are written out and the workers are
    // stopped (on aboutToQuit) before the process ends; no library call.
    Preferences::sync();
    QCoreApplication::exit(code);
  };
}
