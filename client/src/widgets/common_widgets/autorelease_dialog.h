#pragma once

#include <QWidget>

#include "helper/completion.h"

// The auto-release settings over `context`: the app strings
// "autorelease_header" and "autorelease_content", the list of
// `autoreleaseDataProvider` and a close button; a tap outside also closes it.
// Never waits: its completion finishes when the dialog has closed.
// Interim form: one line per item with its setting.
Completion showAutoReleaseDialog(QWidget* context);
