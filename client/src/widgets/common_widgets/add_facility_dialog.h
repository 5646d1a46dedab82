#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "helper/completion.h"
#include "models/codes.h"

class ModalRoute;

// What "yes" of the build dialog runs: given the context the dialog was
// opened with, the dialog's route (which it closes itself, before its
// command) and the facility kind.
using AddFacilityConfirm = std::function<void(QWidget* context, ModalRoute* dialog, Type kind)>;

// The build question: card 450 x 320 with the title, the facility picture
// beside its name line, the "add_facility_text" explanation and the price
// in ore chips (Al, Fe, Cu, Ti; amounts above zero only). "yes" hands `kind`
// to `confirm`; "no" or a tap outside closes it. The completion finishes
// when it has closed.
Completion showAddFacilityDialog(QWidget* context, const QString& title, const QString& picturePath,
                                 const QString& nameLine, std::int64_t al, std::int64_t cu, std::int64_t fe,
                                 std::int64_t ti, Type kind, AddFacilityConfirm confirm);
