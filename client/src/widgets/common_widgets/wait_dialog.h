#pragma once

#include <QWidget>

#include "helper/completion.h"

// The kind of a "please wait" dialog; the one kind there is.
enum class ProgressDialogType { Normal };

// The modal "Please wait..." card shown while a blocking native command runs
// on a compute worker. One wait dialog at a time for the whole process: the
// state is shared by every WaitDialog object. `show` and `hide` complete with
// a bool: whether this call opened (closed) the dialog. The dialog refuses
// the escape key and taps outside it; only `hide` closes it, and it closes
// its own route even when other dialogs were opened above it.
class WaitDialog {
 public:
  WaitDialog(QWidget* context, ProgressDialogType type);

  // Sets the message; does nothing while the dialog shows.
  void style();
  // Opens the dialog; counts it as showing 200 ms later. False when one is
  // already open (or opening).
  Completion show();
  // Closes the dialog (also while its show is still waiting). False when none is open.
  Completion hide();

  static bool isShowing();
};
