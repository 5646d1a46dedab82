#pragma once

#include <QWidget>

#include "helper/completion.h"

// The coin transfer dialog, 450 x 425, dismissible: the title with its
// picture, the balance line (following every poll), the receiver address,
// the amount (satoshi or coins as `showSatoshi` says, with the satoshi it
// sends after "= "), the four fraction buttons, cancel and confirm. Confirm
// closes it with ["success", address, satoshi] once an address is typed and
// the amount is above 0; cancel with ["cancel"]; a tap outside with nothing.
Completion showWalletPaymentDialog(QWidget* context);
