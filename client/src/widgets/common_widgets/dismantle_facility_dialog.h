#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "helper/completion.h"

class ModalRoute;

// What "yes" of the upgrade and dismantle dialogs runs: given the context
// the dialog was opened with, the dialog's route (which it closes itself,
// before its command) and a level (the new one for an upgrade, the current
// one for a dismantle).
using FacilityLevelConfirm = std::function<void(QWidget* context, ModalRoute* dialog, std::int64_t level)>;

// The dismantle question: card 450 x 320 with the title, the picture of the
// current level beside the name line, the "dismantle_facility_text"
// explanation and the ores it gives back in chips. "yes" hands `level` to
// `confirm`; "no" or a tap outside closes it.
Completion showDismantleFacilityDialog(QWidget* context, const QString& title, std::int64_t level,
                                       const QString& picturePath, const QString& nameLine, std::int64_t al,
                                       std::int64_t cu, std::int64_t fe, std::int64_t ti, FacilityLevelConfirm confirm);
