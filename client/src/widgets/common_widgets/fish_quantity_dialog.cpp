/*
 * Opens the release quantity dialog for one catch entry through the item dialog kit. It shows the
 * entry's picture and label and a quantity editor bound to the FishQuantity count cell, capped at
 * the entry's quantity. Confirm reads the editor's field and closes the route with the number, or
 * with no value.
 */
#include "widgets/common_widgets/fish_quantity_dialog.h"

#include "widgets/kit/item_dialog.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/shell_strings.h"

Completion showFishQuantityDialog(QWidget* context, const FishingContent& entry) {
  ItemDialog::Parts parts = ItemDialog::build(ItemDialog::quantitySpec(
      QStringLiteral("fishQuantityDialog"), appString(QStringLiteral("release_quantity_header")),
      entry.EventImageUrl.value_or(QString()), QSize(120, 70), entry.EventLabel.value_or(QString())));
  // The count cell is acquired through the frame; a missing entry quantity passes 0 as the
  // editor's cap.
  Cell<qint64>& count = globalStateContainer().watchAcquire(parts.frame, FishQuantity::selectedItemProvider);
  QuantityEditor* editor = ItemDialog::addQuantity(parts, count, entry.quantity.value_or(0), 24);
  QLineEdit* field = editor->field();
  return ItemDialog::open(context, parts, [field](ModalRoute* route) {
    bool ok = false;
    // toLongLong fails on empty or non-numeric text, so "12" closes with 12 and "" closes with no
    // value.
    const qint64 value = field->text().toLongLong(&ok);
    route->close(ok ? QVariant(value) : QVariant());
  });
}
