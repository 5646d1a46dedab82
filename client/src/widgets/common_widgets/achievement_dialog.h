#pragma once

#include <QString>

#include "helper/completion.h"

// An achievement box, opened on the root navigator (no caller context
// needed): card 350 x 300, the title in "Baloo" 24 bold, the message in
// "Baloo" 13 italic, the picture of `imagePath`; the glow behind the card and
// the stars in front reach above it, and the close cross sits on its corner.
Completion showAchievementDialog(const QString& title, const QString& message, const QString& imagePath);
