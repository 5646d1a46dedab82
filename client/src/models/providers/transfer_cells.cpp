/*
 * Fills the transfer cells from the library's inventory and capacity answers and edits a held item
 * list. Each edit copies the current list, changes the copy and stores it through storeItems as a
 * new record.
 */
#include "models/providers/transfer_cells.h"

#include <QThread>

#include "api/backend.h"

namespace {

// Any answer that does not begin with '{' after trimming, such as "null", counts as no record and
// leaves the cell empty.
bool isRecord(const QString& answer) { return answer.trimmed().startsWith(QLatin1Char('{')); }

}  // namespace

void TransferInventoryNotifier::fillInventory(const QString& location) {
  const QString answer = Backend::backendFacade().Inventory.gGetInventoryView(location);
  replaceState(isRecord(answer) ? inventoryContentFromJson(answer) : nullptr);
}

void TransferInventoryNotifier::storeItems(std::vector<Item> items) {
  // With no inventory held yet, the new items go into an otherwise empty record.
  const InventoryContent empty;
  InventoryContent changes;
  // Only Items is present in the changes, so copyWith keeps every other field of the held record.
  changes.Items = std::make_shared<const std::vector<Item>>(std::move(items));
  replaceState((state() ? *state() : empty).copyWith(changes));
}

void TransferInventoryNotifier::addItem(const Item& item, qint64 quantity) {
  std::vector<Item> items;
  if (state() && state()->Items) items = *state()->Items;
  Item added;
  added.ID = item.ID;
  added.Code = item.Code;
  added.Label = item.Label;
  added.Description = item.Description;
  added.Image = item.Image;
  added.Tier = item.Tier;
  added.Quantity = quantity;
  // Always appended, even when an item with the same code is already listed; nothing is merged.
  items.push_back(std::move(added));
  storeItems(std::move(items));
}

void TransferInventoryNotifier::changeQty(const QString& code, qint64 quantity) {
  std::vector<Item> items;
  if (state() && state()->Items) items = *state()->Items;
  for (Item& item : items) {
    if (item.Code == code) {
      item.Quantity = quantity;
      // Only the first item with this code changes. With no match, an unchanged copy is still
      // stored as a new record.
      break;
    }
  }
  storeItems(std::move(items));
  QThread::msleep(50);
}

void TransferInventoryNotifier::removeItem(const QString& code) {
  std::vector<Item> items;
  if (state() && state()->Items) items = *state()->Items;
  std::erase_if(items, [&](const Item& item) { return item.Code == code; });
  storeItems(std::move(items));
}

void CapacityNotifier::loadCapacity(const QString& location) {
  const QString answer = Backend::backendFacade().Inventory.gGetInventoryCapacity(location);
  replaceState(isRecord(answer) ? inventoryCapacityFromJson(answer) : nullptr);
}
