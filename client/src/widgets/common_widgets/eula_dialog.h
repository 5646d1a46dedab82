#pragma once

#include <QString>
#include <QWidget>

#include "helper/completion.h"

// The licence question of a first run: card 550 x 550, "Accept EULA?", the
// licence text (scrollable) and the "no" and "yes" picture buttons. "yes"
// closes it and completes; "no" ends the process at once with status 0 (the
// completion then never finishes). Escape and taps outside do nothing.
Completion showEulaDialog(QWidget* context);

// The licence text as shown.
QString eulaText();
