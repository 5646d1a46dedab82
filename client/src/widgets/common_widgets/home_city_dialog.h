#pragma once

#include <QFuture>
#include <QWidget>

// The one-time choice of the home city (950 by 550, not closed by a tap
// outside). Opens over `context` without waiting; the future completes when
// the dialog has closed.
// Interim form: shows its title and a close button until the real choice lands.
QFuture<void> showHomeCityDialog(QWidget* context);
