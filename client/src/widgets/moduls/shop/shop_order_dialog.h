#pragma once

#include <QWidget>

#include "helper/completion.h"
#include "models/backend/shop_cart_data.h"

// The order question over `context`: a card 400 x 200 with the app string
// "shop_order_dialog_confirm" and the "no" and "yes" picture buttons; only
// they close it. "no" closes with ShopActions::OrderResult "cancel" and
// `cart`; "yes" confirms the order on a worker, reads the open order again
// and closes with "success", that order and the confirmation's error fields.
Completion showOrderDialog(QWidget* context, const Shared<ShopCart>& cart);
