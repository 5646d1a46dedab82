#pragma once

#include <QFuture>
#include <QWidget>

// The auto-release settings over `context`: the app strings
// "autorelease_header" and "autorelease_content", the list of
// `autoreleaseDataProvider` and a close button; a tap outside also closes it.
// Never waits: the future completes when the dialog has closed.
// Interim form: one line per item with its setting.
QFuture<void> showAutoReleaseDialog(QWidget* context);
