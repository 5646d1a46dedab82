#include "widgets/common_widgets/boat_inventory_transfer/boat_inventory_transfer_dialog.h"

#include "widgets/interim/interim_page.h"

Completion showInventoryTransferDialog(QWidget* context, const QString& vehicle, const QString& city) {
  return showInterimDialog(context, QStringLiteral("inventoryTransferDialog"), QStringLiteral("Transfer inventory"),
                           {QStringLiteral("Boat: ") + vehicle, QStringLiteral("City: ") + city}, QSize(700, 450));
}
