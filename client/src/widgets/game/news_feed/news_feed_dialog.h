#pragma once

#include <QWidget>

#include "helper/completion.h"

// The news feed (route statistics) held by `newsFeedProvider`, in a
// dismissible 550 by 550 dialog titled "News feed" over `context`. Never
// waits: its completion finishes when the dialog has closed.
// Interim form: one line per route.
Completion showNewsFeedDialog(QWidget* context);
