#include "widgets/common_widgets/boat_equipment/boat_equip_dialog.h"

#include <QCoreApplication>

#include "widgets/interim/interim_page.h"

Completion showBoatEquipDialog(QWidget* context, const QString& vehicle) {
  Completion closed;
  showInterimDialog(context, QStringLiteral("boatEquipDialog"), QStringLiteral("Boat equipment"),
                    {QStringLiteral("Boat: ") + vehicle}, QSize(900, 550))
      .then(qApp, [closed] { closed.complete(); });
  return closed;
}
