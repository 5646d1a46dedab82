/*
 * Carries out the transfer dialog's actions against the backend and the four holder cells.
 * selectItem works out which side gives and which receives from the tapped location. It then moves
 * one unit, or asks for a count first when the item has more than 5. move calls the backend once,
 * and only on "OK" does it reload both capacities and adjust both lists by hand. Both inventories
 * are then filled again from the backend.
 */
#include "widgets/common_widgets/boat_inventory_transfer/transfer_actions.h"

#include <QCoreApplication>

#include "api/backend.h"
#include "helper/guard.h"
#include "helper/string_helper.h"
#include "models/providers/error_provider.h"
#include "models/providers/transfer_cells.h"
#include "widgets/common_widgets/boat_inventory_transfer/boat_inventory_transfer_dialog.h"
#include "widgets/common_widgets/boat_inventory_transfer/transfer_quantity_dialog.h"
#include "widgets/kit/shell_strings.h"

namespace TransferActions {

namespace {

// Linear search by code that returns the first match. The pointer aims into the content's own
// list, so it is valid only while that list stays unchanged.
const Item* find(const Shared<InventoryContent>& content, const QString& code) {
  if (!content || !content->Items) return nullptr;
  for (const Item& item : *content->Items) {
    if (item.Code == code) return &item;
  }
  return nullptr;
}

QString locationOf(const Shared<InventoryContent>& content) {
  return content ? content->LocationCode.value_or(QString()) : QString();
}

void reloadLists(const QString& boat, const QString& city) {
  reported([&] {
    cells().read(boatInventoryProvider).fillInventory(boat);
    cells().read(cityInventoryProvider).fillInventory(city);
  });
}

// Moves `n` units of `given` from `giving` to `receiving`.
void move(TransferInventoryNotifier& giving, TransferInventoryNotifier& receiving, const Item& given, qint64 n,
          const QString& boat, const QString& city) {
  const QString code = given.Code.value_or(QString());
  // The receiving quantity is read before the backend call, so the new total is based on the list
  // as it stood when the move began.
  const Item* kept = find(receiving.state(), code);
  const std::optional<qint64> keptQuantity = kept ? kept->Quantity : std::nullopt;
  const bool hadKept = kept != nullptr;
  const QString answer = Backend::backendFacade().Inventory.gTransferInventoryItem(
      locationOf(giving.state()), locationOf(receiving.state()), code, QString::number(n));
  // Any answer other than "OK" raises the no-space error and leaves both lists and both capacities
  // as they were.
  if (answer != QLatin1String("OK")) {
    cells().read(errorProvider).raiseErrorWithParams(appString(QStringLiteral("inventory_transfer_no_space")));
    return;
  }
  cells().read(boatCapacityProvider).loadCapacity(boat);
  cells().read(cityCapacityProvider).loadCapacity(city);
  if (!hadKept) {
    receiving.addItem(given, n);
  } else {
    // For example, 3 already held plus 2 moved sets the receiving quantity to 5.
    receiving.changeQty(code, keptQuantity.value_or(0) + n);
  }
  // Moving the whole stack removes the item and clears the hovered code, so the panel does not
  // keep showing an item that is gone. Otherwise 7 held minus 2 moved leaves 5.
  if (given.Quantity.value_or(0) == n) {
    cells().acquire(transferItemProvider)->set(std::nullopt);
    giving.removeItem(code);
  } else {
    giving.changeQty(code, given.Quantity.value_or(0) - n);
  }
}

}  // namespace

void open(const QString& boat, const QString& city) {
  reported([&] {
    cells().read(boatInventoryProvider).fillInventory(boat);
    cells().read(cityInventoryProvider).fillInventory(city);
    cells().read(boatCapacityProvider).loadCapacity(boat);
    cells().read(cityCapacityProvider).loadCapacity(city);
  });
}

void selectItem(const QString& code, const QString& location, const QString& boat, const QString& city) {
  TransferInventoryNotifier& boatSide = cells().read(boatInventoryProvider);
  TransferInventoryNotifier& citySide = cells().read(cityInventoryProvider);
  TransferInventoryNotifier* giving = nullptr;
  TransferInventoryNotifier* receiving = nullptr;
  // A location that matches neither side leaves `giving` null. Nothing moves, but both lists are
  // still reloaded.
  if (location == locationOf(boatSide.state())) {
    giving = &boatSide;
    receiving = &citySide;
  } else if (location == locationOf(citySide.state())) {
    giving = &citySide;
    receiving = &boatSide;
  }
  const Item* found = giving ? find(giving->state(), code) : nullptr;
  if (found) {
    // The item is copied because the dialog callback runs later, after the lists may have changed.
    const Item given = *found;
    if (given.Quantity.value_or(0) > 5) {
      showTransferQuantityDialog(nullptr, given)
          .then(QCoreApplication::instance(), [giving, receiving, given, boat, city](const QVariant& answer) {
            bool ok = false;
            const qint64 n = answer.toLongLong(&ok);
            // An invalid answer, a value that is not an integer, or 0 all end without a move.
            if (!answer.isValid() || !ok || n == 0) return;
            reported([&] { move(*giving, *receiving, given, n, boat, city); });
            reloadLists(boat, city);
          });
    } else {
      reported([&] { move(*giving, *receiving, given, 1, boat, city); });
    }
  }
  // This reload runs straight away, even while the quantity dialog is still open; the dialog's
  // callback reloads again after its own move.
  reloadLists(boat, city);
}

const Item* getHoverItem(const Shared<InventoryContent>& boat, const Shared<InventoryContent>& city,
                         const std::optional<QString>& code, const std::optional<QString>& location) {
  // A missing or empty code means nothing is hovered. Any location other than the boat's,
  // including none, looks in the city list.
  if (!code || code->isEmpty()) return nullptr;
  if (boat && location == boat->LocationCode) return find(boat, *code);
  return find(city, *code);
}

QString title(const QString& label, qint64 quantity) { return label + count(quantity); }

QString count(qint64 quantity) {
  // For example, 3 gives " (3)", while 1, 0 or a negative number gives "".
  return quantity > 1 ? QStringLiteral(" (") + QString::number(quantity) + QLatin1Char(')') : QString();
}

QString hoverDescription(const Item& item) {
  QString text = item.Description.value_or(QString());
  text.replace(QStringLiteral("#VOL#"),
               QStringLiteral("Volume: ") + (item.Volume ? StringHelper::shortestDecimal(*item.Volume) : QString()));
  text.replace(QStringLiteral("#tier#"), QString());
  return text;
}

}  // namespace TransferActions
