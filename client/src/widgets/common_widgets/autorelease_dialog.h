#pragma once

#include <QWidget>

#include "helper/completion.h"

// The auto-release settings over `context` (600 x 500): the app strings
// "autorelease_header" and "autorelease_content", the list of
// `autoreleaseDataProvider` and the close button; a tap outside also closes
// it. The completion finishes when the dialog has closed.
Completion showAutoReleaseDialog(QWidget* context);
