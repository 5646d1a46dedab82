/*
 * Asks how many units of an item to move, using the kit's item dialog with a quantity editor
 * capped at the item's quantity. The chosen count lives in a cell tied to the frame, and
 * confirming closes the route with that count.
 */
#include "widgets/common_widgets/boat_inventory_transfer/transfer_quantity_dialog.h"

#include <memory>

#include "widgets/kit/item_dialog.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/shell_strings.h"

Completion showTransferQuantityDialog(QWidget* context, const Item& item) {
  ItemDialog::Parts parts = ItemDialog::build(ItemDialog::quantitySpec(
      QStringLiteral("transferQuantityDialog"), appString(QStringLiteral("inventory_transfer_quantity")),
      item.Image.value_or(QString()), QSize(110, 70), item.Label.value_or(QString())));
  Cell<qint64>& count = globalStateContainer().watchAcquire(parts.frame, selectedTransferQtyProvider);
  ItemDialog::addQuantity(parts, count, item.Quantity.value_or(0), 24);
  return ItemDialog::open(context, parts, [&count](ModalRoute* route) { route->close(count.get()); });
}
