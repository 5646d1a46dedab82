#pragma once

#include <QWidget>

#include "helper/completion.h"
#include "models/backend/inventory_content_data.h"

// How many units of `item` to drop, over `context`: the app string
// "drop_item_dialog_header", the item's picture and label and the quantity
// editor bound to `dropCountProvider` (which starts at 1). The slider runs to
// the quantity of the item the page now shows under `selectedItemProvider`
// (the item given when the page no longer holds it); the field's rules test
// against the item given. Confirm closes with "success" when the count is
// from 1 to the item's quantity and does nothing otherwise; cancel and a tap
// outside close with no value. The caller reads the count right after.
Completion showDropDialog(QWidget* context, const Item& item);

// Recycling `item`, over `context`: the app string "recycle_dialog_header",
// its picture, label and description (with "#VOL#" and "#tier#" filled in)
// and the quantity editor bound to `recycleQtyProvider`. Confirm closes with
// "success" when the count is from 1 to the item's quantity.
Completion showRecycleDialog(QWidget* context, const Item& item);

// Equipping the storage box `item` in the city, over `context`: the app
// string "inv_equip_dialog_header", its picture, label and description as
// written. Confirm closes with "success".
Completion showInventoryExtendDialog(QWidget* context, const Item& item);
