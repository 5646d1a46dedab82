/*
 * Builds the dismantle question on the shared named-facility dialog, using the dismantle
 * explanation key and the four ore amounts. Its yes handler passes the current level on to the
 * caller's confirm.
 */
#include "widgets/common_widgets/dismantle_facility_dialog.h"

#include "widgets/common_widgets/facility_dialog_parts.h"

Completion showDismantleFacilityDialog(QWidget* context, const QString& title, std::int64_t level,
                                       const QString& picturePath, const QString& nameLine, std::int64_t al,
                                       std::int64_t cu, std::int64_t fe, std::int64_t ti,
                                       FacilityLevelConfirm confirm) {
  return openNamedFacilityDialog(context, QStringLiteral("dismantleFacilityDialog"), title, picturePath, nameLine,
                                 QStringLiteral("dismantle_facility_text"), {al, cu, fe, ti},
                                 [=](QWidget* from, ModalRoute* route) {
                                   // An empty confirm makes yes do nothing and leaves the dialog
                                   // open. The level is captured by value when the dialog is
                                   // opened.
                                   if (confirm) confirm(from, route, level);
                                 });
}
