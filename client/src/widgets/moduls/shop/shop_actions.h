#pragma once

// What the shop page does with the game library: the open order (the cart)
// and its checkout, buying an ore-priced item, and issuing a custom token.
// Everything runs on the UI thread but the order's confirmation, which a
// compute worker runs behind the wait dialog. Envelope answers are read by
// `readEnvelope` (models/backend/envelope_reader.h): anything but success
// fails with its error text. Failures go to the error dialog.

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

#include "helper/completion.h"
#include "models/backend/shop_cart_data.h"
#include "models/backend/shop_content_data.h"
#include "models/providers/cell.h"

class ModalRoute;

namespace ShopActions {

using CartCell = Cell<Shared<ShopCart>>;

// The order the library holds open (`sNewShopOrder`). An answer without a
// readable cart is reported and gives an empty cart.
Shared<ShopCart> newShopOrder();
// Whether `cart` has a line for `code`; a cart without lines has none.
bool inCart(const Shared<ShopCart>& cart, const QString& code);
bool hasLines(const Shared<ShopCart>& cart);

// The tap on a coin-priced card: removes the item's line when the cart has
// one, else adds one unit; on success the cart becomes the answer's order.
void addDelItemToCart(CartCell& cart, const QString& code);

// What the order dialog closes with: "cancel" and the cart it was given, or
// "success", the order after the confirmation and the confirmation's
// `errorId` and `errorDescription`.
struct OrderResult {
  QString status;
  Shared<ShopCart> cart;
  qint64 errorId = 0;
  QString errorDescription;
};

// The order dialog's "yes" work: the confirmation on a worker behind the
// wait dialog, then the open order again on this thread; `done` gets the
// result.
void confirmAndReload(std::function<void(const OrderResult&)> done);
// `sConfirmOrder` through the calling worker's own facade; the answer as it came.
QString confirmOrder(const QStringList& argument);

// The Checkout button: the empty-cart message, or the order dialog over
// `context` and then its outcome (the payment sound, the success message and
// a reload of the catalogue, or the error).
void checkout(QWidget* context, const std::shared_ptr<CartCell>& cart);

// The tap on an ore-priced card: the question "Buy <label>? You will be
// charged <price> <ticker>" over `context`; "yes" buys it.
void buyItemWithOre(QWidget* context, const QString& code);
// The question's "yes": closes it, buys the item `selectedItemProvider`
// names, clears the cell, then reloads the catalogue or reports the refusal.
void callBuyWithOre(ModalRoute* question);

// Whether an offer effective from `effectiveDate` (Unix seconds) is new at
// `now`: fewer than seven whole days have passed (a future date is new).
bool isNew(std::optional<qint64> effectiveDate, const QDateTime& now);

// The custom-token form's entries and their checks.
struct CustomTokenEntry {
  QString ticker;
  QString name;
  QString url;
  QString supply;
  QString description;
  std::optional<QString> award;  // one of awardChoices()
};
// Each field's message (empty when it passes), in form order.
struct CustomTokenErrors {
  QString ticker;
  QString name;
  QString supply;
  QString award;
  QString description;
  bool any() const;
};
CustomTokenErrors validateCustomToken(const CustomTokenEntry& entry);
// "0.07", "0.7", "7", "77" (coins).
QStringList awardChoices();
// The award in satoshi as digits: "0.07" gives "7000000".
QString awardText(const QString& coins);

// Prices the token (`makeCustomToken`) and, when priced, asks over `context`
// whether to issue it at "custom_token_price" with every "#p" replaced by the
// cost; "yes" issues it and closes `form` whatever the answer. A refused
// pricing is reported and leaves the form open.
void addCustomToken(QWidget* context, ModalRoute* form, const CustomTokenEntry& entry);

}  // namespace ShopActions

Q_DECLARE_METATYPE(ShopActions::OrderResult)
