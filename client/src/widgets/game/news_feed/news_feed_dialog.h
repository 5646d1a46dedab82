#pragma once

#include <QFuture>
#include <QWidget>

// The news feed (route statistics) held by `newsFeedProvider`, in a
// dismissible 550 by 550 dialog titled "News feed" over `context`. Never
// waits: the future completes when the dialog has closed.
// Interim form: one line per route.
QFuture<void> showNewsFeedDialog(QWidget* context);
