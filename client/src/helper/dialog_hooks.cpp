#include "helper/dialog_hooks.h"

#include <QApplication>
#include <QCoreApplication>

#include "models/preferences.h"
#include "widgets/common_widgets/battle_aftermath_dialog.h"
#include "widgets/common_widgets/home_city_dialog.h"
#include "widgets/game/news_feed/news_feed_dialog.h"
#include "widgets/moduls/fishing/fishing-dialog.h"

namespace {

QFuture<void> closedAtOnce() { return QtFuture::makeReadyFuture(); }

DialogHooks defaultHooks() {
  DialogHooks hooks;
  hooks.dialogContext = [] { return QApplication::activeWindow(); };
  hooks.showWaitDialog = [] { return closedAtOnce(); };
  hooks.hideWaitDialog = [] { return closedAtOnce(); };
  hooks.showInfoDialog = [](const QString&, const QString&) { return closedAtOnce(); };
  hooks.showEventDialog = [](const QString&, const QString&, const QString&) { return closedAtOnce(); };
  hooks.showAchievementDialog = [](const QString&, const QString&, const QString&) { return closedAtOnce(); };
  hooks.showHomeCityDialog = [] { return showHomeCityDialog(dialogHooks().dialogContext()); };
  hooks.showBattleAftermathDialog = [](const BattleData& battle) {
    return showBattleAftermathDialog(dialogHooks().dialogContext(), battle);
  };
  hooks.showNewsFeedDialog = [](QWidget* context) { return showNewsFeedDialog(context); };
  hooks.showFishingDialog = [](QWidget* context, const SharedList<FishingContent>& catches) {
    return showFishingDialog(context, catches);
  };
  hooks.playSound = [](const QString&, std::chrono::milliseconds) {};
  hooks.snackQueueEmpty = [] { return true; };
  hooks.snackCount = [] { return 0; };
  hooks.setSnackCount = [](int) {};
  hooks.addSnack = [](const QString&, const QDateTime&) {};
  hooks.exitApplication = [](int code) {
    // The normal exit: the preferences are written out and the workers are
    // stopped (on aboutToQuit) before the process ends; no library call.
    Preferences::sync();
    QCoreApplication::exit(code);
  };
  return hooks;
}

}  // namespace

DialogHooks& dialogHooks() {
  static DialogHooks hooks = defaultHooks();
  return hooks;
}

void resetDialogHooks() { dialogHooks() = defaultHooks(); }
