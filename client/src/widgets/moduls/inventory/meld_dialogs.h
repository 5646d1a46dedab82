#pragma once

#include <QWidget>

#include "helper/completion.h"
#include "models/backend/inventory_item_options.h"
#include "models/backend/meld_info_data.h"

// The melds an item takes part in, over `context` (450 x 450): the app
// strings "meld_options_dialog_header" and "meld_options_dialog_line1" over a
// grid of the melds, and the close button. A tap on an enabled meld puts its
// code into `selectedMeldProvider` and closes; the close button empties the
// cell and closes; a tap outside closes and leaves the cell as it was. The
// completion finishes, with no value, when the dialog has closed.
Completion showMeldOptionsDialog(QWidget* context, const SharedList<Meld>& melds);

// What a meld makes, over `context` (the root navigator's page when null):
// the app string "meld_dialog_header", the product's picture, name and
// description ("#XP#" shown as "XP: "), cancel and confirm. Confirm closes
// with "success" (while `meldQtyProvider`, always 1, is above 0); cancel and
// a tap outside close with no value.
Completion showMeldDialog(QWidget* context, const MeldInfoData& meldInfo);
