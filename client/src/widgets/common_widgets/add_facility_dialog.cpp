/*
 * Forwards to the shared named-facility dialog with the build text and the ore amounts, wrapping
 * confirm so that it also gets the captured facility kind.
 */
#include "widgets/common_widgets/add_facility_dialog.h"

#include "widgets/common_widgets/facility_dialog_parts.h"

Completion showAddFacilityDialog(QWidget* context, const QString& title, const QString& picturePath,
                                 const QString& nameLine, std::int64_t al, std::int64_t cu, std::int64_t fe,
                                 std::int64_t ti, Type kind, AddFacilityConfirm confirm) {
  // The amounts are passed in Al, Cu, Fe, Ti order, the same order as this function's parameters.
  return openNamedFacilityDialog(context, QStringLiteral("addFacilityDialog"), title, picturePath, nameLine,
                                 QStringLiteral("add_facility_text"), {al, cu, fe, ti},
                                 [=](QWidget* from, ModalRoute* route) {
                                   if (confirm) confirm(from, route, kind);
                                 });
}
