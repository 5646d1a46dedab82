#pragma once

// Replaces the shell's dialogs, sounds, snackbar and process end with a
// recorder that lists every call in order ("sound:level_up.mp3",
// "event:header|text|image", "snack:message@seconds ahead", ...). Header-only,
// so every test program can use it.

#include <QDateTime>
#include <QStringList>

#include <optional>

#include "support/qt_print.h"
#include "helper/completion.h"
#include "helper/dialog_hooks.h"
#include "models/providers/fight_log_provider.h"

class HookRecorder {
 public:
  // Installs the recording hooks; `uninstall` puts the defaults back.
  void install() {
    DialogHooks& hooks = dialogHooks();
    hooks.playSound = [this](const QString& sound, std::chrono::milliseconds delay) {
      calls << "sound:" + sound + (delay.count() ? "@" + QString::number(delay.count()) : "");
    };
    hooks.showAchievementDialog = [this](const QString& t, const QString& m, const QString& i) {
      return record("achievement:" + t + "|" + m + "|" + i);
    };
    hooks.showEventDialog = [this](const QString& h, const QString& m, const QString& i) {
      return record("event:" + h + "|" + m + "|" + i);
    };
    hooks.showInfoDialog = [this](const QString& h, const QString& m) {
      calls << "info:" + h + "|" + m;
      return infoClosed ? *infoClosed : Completion::done();
    };
    hooks.showHomeCityDialog = [this] { return record("homeCity"); };
    hooks.showBattleAftermathDialog = [this](const BattleData& battle) {
      return record("aftermath:" + battle.fightKey());
    };
    hooks.snackQueueEmpty = [this] { return snackQueueEmpty; };
    hooks.snackCount = [this] { return snackCount; };
    hooks.setSnackCount = [this](int count) {
      snackCount = count;
      calls << "snackCount:" + QString::number(count);
    };
    hooks.addSnack = [this](const QString& message, const QDateTime& time) {
      const qint64 ahead = QDateTime::currentDateTime().msecsTo(time);
      calls << "snack:" + message + "@" + QString::number((ahead + 500) / 1000);
      snackQueueEmpty = false;
      ++snackCount;
    };
    hooks.exitApplication = [this](int code) { calls << "exit:" + QString::number(code); };
  }
  void uninstall() { resetDialogHooks(); }

  // The recorded calls that start with `prefix`, in order.
  QStringList only(const QString& prefix) const {
    QStringList kept;
    for (const QString& call : calls)
      if (call.startsWith(prefix)) kept << call;
    return kept;
  }

  QStringList calls;
  bool snackQueueEmpty = true;
  int snackCount = 0;
  // When set, info dialogs stay open until the test completes it.
  std::optional<Completion> infoClosed;

 private:
  Completion record(const QString& call) {
    calls << call;
    return Completion::done();
  }
};
