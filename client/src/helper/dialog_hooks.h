#pragma once

// The few things of the app shell that the game-state code calls: the shared
// dialogs, the wait dialog, the notification sounds, the snackbar queue and
// the end of the process. The shell installs its own functions at start-up
// (`dialogHooks().showInfoDialog = ...`); until then the defaults below stand
// (dialogs that complete at once, no sound, an empty snackbar queue), so the
// state code and its tests run without any screen.
//
// Every dialog hook opens its dialog without waiting (never a nested event
// loop) and returns the dialog's completion, which finishes when that dialog
// has closed (the defaults return one that is already finished). All hooks
// run on the UI thread.

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "helper/completion.h"

struct BattleData;
struct FishingContent;

struct DialogHooks {
  // The widget dialogs opened from code sit over (the root navigator's page).
  std::function<QWidget*()> dialogContext;

  // The shared wait dialog ("Please wait..."): `showWaitDialog` opens it
  // unless it shows already and completes 200 ms after opening it;
  // `hideWaitDialog` closes it if it shows.
  std::function<Completion()> showWaitDialog;
  std::function<Completion()> hideWaitDialog;

  std::function<Completion(const QString& header, const QString& message)> showInfoDialog;
  std::function<Completion(const QString& header, const QString& message, const QString& image)> showEventDialog;
  std::function<Completion(const QString& title, const QString& message, const QString& image)> showAchievementDialog;
  // The world map's dialogs: the one-time home-city choice and the battle
  // report of one battle.
  std::function<Completion()> showHomeCityDialog;
  std::function<Completion(const BattleData& battle)> showBattleAftermathDialog;
  // The news feed held by `newsFeedProvider`, and the inventory's fishing
  // dialog with the catches of one session (it stores the inventory location
  // it opened at in `prevInventoryLocationProvider`), over `context`.
  std::function<Completion(QWidget* context)> showNewsFeedDialog;
  // The control center over the root navigator's page, on the page that
  // `selectedControlMenuProvider` names.
  std::function<Completion()> showControlCenterDialog;
  std::function<Completion(QWidget* context, const std::shared_ptr<const std::vector<FishingContent>>& catches)>
      showFishingDialog;

  // Plays a notification sound (a file name under "audio/") after a delay.
  std::function<void(const QString& sound, std::chrono::milliseconds delay)> playSound;

  // The snackbar queue: whether it is empty, its count cell, and adding a line
  // shown from `time` on (adding also raises the count by one).
  std::function<bool()> snackQueueEmpty;
  std::function<int()> snackCount;
  std::function<void(int count)> setSnackCount;
  std::function<void(const QString& message, const QDateTime& time)> addSnack;

  // Ends the process with `code` through the normal application exit.
  std::function<void(int code)> exitApplication;
};

// The process's hooks, filled with the defaults on first use.
DialogHooks& dialogHooks();
// Puts every hook back to its default (tests).
void resetDialogHooks();
