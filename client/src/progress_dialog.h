#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include "helper/completion.h"
#include "widgets/common_widgets/wait_dialog.h"

// The login's progress strip: a half-transparent 450 x 150 strip in the
// bottom-left corner with the loading animation and "Please wait...
// Initializing". One progress dialog at a time for the whole process (its
// state is shared by every ProgressDialog object, apart from the wait
// dialog's). It refuses the escape key and taps outside it, and its barrier
// is fully transparent so the splash screen stays visible behind it.
// `hide` also closes a strip whose `show` is still in its 200 ms wait, so a
// fast initialisation never leaves the strip standing.
class ProgressDialog {
 public:
  ProgressDialog(QWidget* context, ProgressDialogType type, Qt::LayoutDirection direction);

  // Sets the message, background and message look; nothing while it shows.
  void style(const QColor& background, const QFont& messageFont, const QColor& messageColor);
  Completion show();
  Completion hide();

  static bool isShowing();
  // Corner radius of the strip.
  static inline constexpr int cornerRadius = 12;
};
