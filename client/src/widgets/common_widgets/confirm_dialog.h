#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "helper/completion.h"

class ModalRoute;

// What "yes" runs: given the caller's context and the confirm dialog's own
// route. It closes the dialog itself (`dialog->close()`), before or after its
// command, as the caller needs; "yes" alone never closes it.
using ConfirmAction = std::function<void(QWidget* context, ModalRoute* dialog)>;

// A question box: card 400 x 250, the question in the header style, and the
// "no" and "yes" picture buttons at the bottom. "no", a tap outside and the
// escape key close it without running `onYes`.
Completion showConfirmDialog(QWidget* context, const QString& question, ConfirmAction onYes);
