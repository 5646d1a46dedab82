/*
 * Builds the boat-equipment dialog: a frame whose column holds the editor for `vehicle`, with a
 * corner cross. It then opens the frame over `context` and returns the route's completion.
 */
#include "widgets/common_widgets/boat_equipment/boat_equip_dialog.h"

#include <QVBoxLayout>

#include "widgets/common_widgets/boat_equipment/boat_equipment_list.h"
#include "widgets/kit/dialog_frame.h"
#include "widgets/kit/dialog_route.h"

Completion showBoatEquipDialog(QWidget* context, const QString& vehicle) {
  auto* frame = new DialogFrame(QSize(900, 550), QMargins(0, 8, 10, 0), QMargins(20, 20, 20, 5),
                                QStringLiteral("boatEquipDialog"));
  frame->makeColumn()->addWidget(new BoatEquipmentList(vehicle, frame->card()));
  ImageButton* cross = frame->addCornerCross(40, 8, 10, QStringLiteral("boatEquipClose"));
  ModalRoute* route = DialogRoute::open(context, frame, QStringLiteral("boatEquipDialog"));
  // When open gives no route, the cross is left unconnected.
  if (route) QObject::connect(cross, &QAbstractButton::clicked, route, [route] { route->close(); });
  return DialogRoute::completionOf(route);
}
