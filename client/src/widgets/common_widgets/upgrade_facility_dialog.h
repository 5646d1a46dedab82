#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

#include "helper/completion.h"
#include "widgets/common_widgets/dismantle_facility_dialog.h"

// The upgrade question: card 450 x 350 with the title, the current level's
// picture over "Level n", the level-up arrow, the next level's picture over
// "Level n+1", the "upgrade_facility_text" explanation and the price in ore
// chips. "yes" hands n + 1 to `confirm`; "no" or a tap outside closes it.
Completion showUpgradeFacilityDialog(QWidget* context, const QString& title, std::int64_t level,
                                     const QString& picturePath, const QString& nextPicturePath, std::int64_t al,
                                     std::int64_t cu, std::int64_t fe, std::int64_t ti, FacilityLevelConfirm confirm);
