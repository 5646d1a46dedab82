#pragma once

#include <QWidget>

#include "helper/completion.h"

// The form that issues a custom token, over `context`: a card 550 x 525
// titled "Add custom token" with the ticker, name, URL, supply, award and
// description fields, and the "cancel" and "confirm" picture buttons. It
// checks the fields only on Confirm (each failing field shows its message
// under it), then has the library price the token and asks whether to issue
// it (ShopActions::addCustomToken). Cancel and a tap outside close it with no
// effect; the form always opens empty.
Completion showCustomTokenDialog(QWidget* context);
