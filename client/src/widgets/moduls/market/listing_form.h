#pragma once

// The two forms that collect a new market order, over `context` (400 x 375):
// a price field (empty) and a quantity field ("1"), both digits only. They
// check nothing: confirm closes with ["success", quantity, price] as typed,
// cancel with ["cancel"], a tap outside with no value.

#include <QString>
#include <QWidget>

#include "helper/completion.h"
#include "models/backend/inventory_content_data.h"

// Selling tokens of `item`: titled `title` ("Create listing" from the
// inventory, "Create new buy" from the order book), with its picture, label
// and "Available quantity: " and its quantity; the field labels are the app
// strings "listing_header1" and "listing_header2".
Completion showBidDialog(QWidget* context, const Item& item, const QString& title = QStringLiteral("Create listing"));

// Offering to buy tokens of an asset: titled by the app string
// "create_offer_dialog_header", with `image` and `label`; the field labels
// are the app strings "bidding_header1" and "bidding_header2".
Completion showCreateOfferDialog(QWidget* context, const QString& image, const QString& label);
