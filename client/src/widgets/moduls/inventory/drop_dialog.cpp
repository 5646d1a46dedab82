/*
 * Builds the three item dialogs opened from the inventory menu on ItemDialog: drop, recycle and
 * equip. Drop and recycle share quantityDialog, which binds a quantity editor to a counter cell.
 * Confirm closes the route with "success" only for an allowed count, and the caller then reads the
 * count from that cell. The equip dialog has no editor and always confirms.
 */
#include "widgets/moduls/inventory/drop_dialog.h"

#include <memory>

#include "models/providers/inventory_data_provider.h"
#include "widgets/kit/item_dialog.h"
#include "widgets/kit/modal_route.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/inventory/inventory_actions.h"
#include "widgets/moduls/inventory/inventory_cells.h"

namespace {

// The quantity of the item the page shows under the selected code, or that
// of `given` when the page no longer holds it.
qint64 shownQuantity(const Item& given) {
  // The lookup needs a record, an item list and a selected code. Otherwise the given item's
  // quantity is used.
  const Shared<InventoryContent>& record = cells().value(inventoryDataProvider);
  const std::shared_ptr<Cell<std::optional<QString>>> selected = cells().acquire(selectedItemProvider);
  if (record && record->Items && selected->get()) {
    for (const Item& item : *record->Items) {
      // The first item whose code matches the selection gives the quantity. If no item matches,
      // the loop falls through to the given item.
      if (item.Code == selected->get()) return item.Quantity.value_or(0);
    }
  }
  return given.Quantity.value_or(0);
}

// A count the confirm button accepts for `item`.
bool fits(qint64 count, const Item& item) { return count >= 1 && count <= item.Quantity.value_or(0); }

// The item dialog with a quantity editor on `def`, confirming a fitting count.
Completion quantityDialog(QWidget* context, const Item& item, const CellDef<Cell<qint64>>& def,
                          const ItemDialog::Spec& spec, const QString& description, int fieldPixelSize,
                          int sidePixelSize, bool followPage) {
  ItemDialog::Parts parts = ItemDialog::build(spec);
  DialogCard* card = parts.frame->card();
  // Only a null description is skipped. The drop dialog passes a null string, so it gets no
  // description line.
  if (!description.isNull()) {
    parts.column->addWidget(
        DialogCard::makeBody(description, 14, true, Qt::AlignCenter, spec.name + QStringLiteral("Description"), card));
  }
  // The counter cell is held for as long as the frame lives, so the editor's writes have a cell to
  // go to.
  Cell<qint64>& count = cells().watchAcquire(parts.frame, def);
  QuantityEditor* editor =
      ItemDialog::addQuantity(parts, count, item.Quantity.value_or(0), fieldPixelSize, sidePixelSize);
  if (followPage) {
    // This runs once now, then again whenever the inventory or the count changes, so the slider
    // follows a page that reloaded while the dialog was open.
    auto follow = [editor, item] { editor->setSliderMaximum(shownQuantity(item)); };
    follow();
    watch(editor, cells().read(inventoryDataProvider), follow);
    watch(editor, count, follow);
  }
  // A separate owning handle lets the confirm callback read the count even when it runs after the
  // editor is gone.
  std::shared_ptr<Cell<qint64>> held = cells().acquire(def);
  return ItemDialog::open(context, parts, [held, item](ModalRoute* route) {
    // The confirm check tests against the item given, not the slider's bound from the page.
    if (fits(held->get(), item)) route->close(QStringLiteral("success"));
  });
}

}  // namespace

Completion showDropDialog(QWidget* context, const Item& item) {
  ItemDialog::Spec spec{QSize(400, 325),
                        QStringLiteral("dropDialog"),
                        appString(QStringLiteral("drop_item_dialog_header")),
                        24,
                        item.Image.value_or(QString()),
                        QSize(110, 70),
                        item.Label.value_or(QString())};
  // Only the drop dialog follows the page; the field size is 26 and the side buttons use the
  // editor's default size.
  return quantityDialog(context, item, dropCountProvider, spec, QString(), 26, QuantityEditor::sidePixelSize, true);
}

Completion showRecycleDialog(QWidget* context, const Item& item) {
  ItemDialog::Spec spec{QSize(450, 425),
                        QStringLiteral("recycleDialog"),
                        appString(QStringLiteral("recycle_dialog_header")),
                        24,
                        item.Image.value_or(QString()),
                        QSize(200, 60),
                        item.Label.value_or(QString())};
  spec.pictureBesideLabel = true;
  // Recycling does not follow the page, so its slider stays at the given item's quantity.
  return quantityDialog(context, item, recycleQtyProvider, spec, InventoryActions::describe(item), 26, 26, false);
}

Completion showInventoryExtendDialog(QWidget* context, const Item& item) {
  ItemDialog::Spec spec{QSize(450, 325),
                        QStringLiteral("equipDialog"),
                        appString(QStringLiteral("inv_equip_dialog_header")),
                        24,
                        item.Image.value_or(QString()),
                        QSize(200, 60),
                        item.Label.value_or(QString())};
  spec.pictureBesideLabel = true;
  ItemDialog::Parts parts = ItemDialog::build(spec);
  parts.column->addWidget(DialogCard::makeBody(item.Description.value_or(QString()), 14, true, Qt::AlignCenter,
                                               QStringLiteral("equipDialogDescription"), parts.frame->card()));
  // No count is needed here, so confirm always closes with "success".
  return ItemDialog::open(context, parts, [](ModalRoute* route) { route->close(QStringLiteral("success")); });
}
