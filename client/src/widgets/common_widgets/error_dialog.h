#pragma once

#include <QWidget>

#include "helper/completion.h"
#include "models/providers/error_provider.h"

// The error box: card 400 x 400 with the app string "error_dialog_header",
// the error's description in "Baloo" 14 italic, justified, and the "close"
// picture button. Closes on the button, a tap outside or escape.
Completion showErrorDialog(QWidget* context, const Error& error);

// The invisible element of the start page that shows every raised error: it
// listens to `errorFlagProvider` and, when it turns true, sets it back to
// false and opens the error box for the current error (not awaited). Two
// raises before its reaction runs give one box with the later error.
class ErrorDialog : public QWidget {
  Q_OBJECT
 public:
  explicit ErrorDialog(QWidget* parent = nullptr);
};
