#pragma once

#include <QWidget>

#include "helper/completion.h"

// The one-time choice of the home city (950 by 550, not closed by a tap
// outside). Opens over `context` without waiting; its completion finishes when
// the dialog has closed.
// Interim form: shows its title and a close button until the real choice lands.
Completion showHomeCityDialog(QWidget* context);
