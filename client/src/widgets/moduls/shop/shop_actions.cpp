/*
 * Carries out the shop page's calls into the game library facade and turns their text answers into
 * cart state, dialogs or error reports. The cart calls read an envelope and then the cart inside
 * it. Checkout shows the order dialog and applies the OrderResult that confirmAndReload builds
 * once ComputeHelper has run the confirmation. An ore purchase hands its item code from
 * buyItemWithOre to callBuyWithOre through selectedItemProvider, which holds only the latest code.
 * A custom token goes from validateCustomToken through addCustomToken's pricing to
 * confirmAddToken's issue, and every refusal along the way ends in raise.
 */
#include "widgets/moduls/shop/shop_actions.h"

#include <QCoreApplication>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "api/backend.h"
#include "helper/compute_helper.h"
#include "helper/dialog_hooks.h"
#include "helper/guard.h"
#include "models/backend/envelope_reader.h"
#include "models/providers/error_provider.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/shop_data_provider.h"
#include "widgets/common_widgets/confirm_dialog.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/shop/shop_cells.h"
#include "widgets/moduls/shop/shop_order_dialog.h"
#include "widgets/kit/modal_route.h"

namespace ShopActions {

namespace {

Backend& facade() { return Backend::backendFacade(); }
// Every failure in this file ends here: the text is handed to errorProvider's
// raiseErrorWithParams.
void raise(const QString& text) { cells().read(errorProvider).raiseErrorWithParams(text); }

// The cart in an envelope's `Content`, or null when it is none; then
// `error` (or the content itself) is reported.
Shared<ShopCart> readCart(const QString& content, const QString& error = QString()) {
  // A cart is returned only when parsing yields a non-null one. On failure, a given error text is
  // reported in preference to the content, and an empty content is replaced by a fixed message so
  // the report is never blank.
  const std::optional<Shared<ShopCart>> cart = attempt("shop cart", [&] { return shopCartFromJson(content); });
  if (cart && *cart) return *cart;
  if (!error.isEmpty()) {
    raise(error);
  } else {
    raise(content.isEmpty() ? QStringLiteral("The open order could not be read.") : content);
  }
  return nullptr;
}

// Searches the catalogue's ore items in order by code. Returns null when the catalogue or its ore
// list is missing, or when no item matches.
const ShopItem* findOreItem(const QString& code) {
  const Shared<ShopContent>& shop = cells().value(shopDataProvider);
  if (!shop || !shop->OreItems) return nullptr;
  for (const ShopItem& item : *shop->OreItems) {
    if (item.Code == code) return &item;
  }
  return nullptr;
}

void reloadShop() {
  reported([] { FetchDataApi().getShopData(); });
}

// The text of the pricing answer's `TotalCost` (a number or a text).
std::optional<QString> totalCost(const QString& answer) {
  // Parsing with exceptions off (the third argument is false) yields a discarded value on bad
  // text, and that value fails is_object. Malformed answers therefore give nullopt instead of
  // throwing.
  const Json json = Json::parse(answer.toStdString(), nullptr, false);
  if (!json.is_object() || !json.contains("TotalCost")) return std::nullopt;
  const Json& cost = json.at("TotalCost");
  if (cost.is_string()) return QString::fromStdString(cost.get<std::string>());
  // A numeric cost is written back with dump, so 40 becomes "40" and 12.5 becomes "12.5".
  if (cost.is_number()) return QString::fromStdString(cost.dump());
  return std::nullopt;
}

// The question's "yes": issues the token, closes the question and the form.
void confirmAddToken(ModalRoute* question, QPointer<ModalRoute> form) {
  // The question closes first, then the issue call runs, then the form closes. Because the form is
  // a QPointer, the last step is skipped if the form was destroyed meanwhile.
  question->close();
  const std::optional<QString> answer = attempt("custom token", [] { return facade().Game.confirmCustomToken(); });
  if (form) form->close();
  if (!answer) return raise(QStringLiteral("The token could not be issued."));
  // Only the exact answer "OK" counts as issued; any other text is reported as the error.
  if (*answer == QLatin1String("OK")) {
    dialogHooks().showInfoDialog(appString(QStringLiteral("custom_token_header")),
                                 appString(QStringLiteral("custom_token_content")));
  } else {
    raise(*answer);
  }
}

}  // namespace

Shared<ShopCart> newShopOrder() {
  Shared<ShopCart> cart;
  reported([&] {
    // The envelope's error is not looked at while its Content holds a cart.
    const EnvelopeAnswer answer = readEnvelope(facade().Shop.sNewShopOrder());
    cart = readCart(answer.content, answer.error);
  });
  // When the read fails, cart stays null and an empty ShopCart takes its place, so callers always
  // receive a non-null cart.
  return cart ? cart : std::make_shared<const ShopCart>();
}

bool inCart(const Shared<ShopCart>& cart, const QString& code) {
  if (!cart || !cart->Items) return false;
  return std::any_of(cart->Items->begin(), cart->Items->end(),
                     [&](const ShopCartItem& line) { return line.code == code; });
}

bool hasLines(const Shared<ShopCart>& cart) { return cart && cart->Items && !cart->Items->empty(); }

void addDelItemToCart(CartCell& cart, const QString& code) {
  reported([&] {
    // One tap toggles the line. The choice between remove and add rests on the cart cell's current
    // value, not on a fresh read from the library.
    const QString answer =
        inCart(cart.get(), code) ? facade().Shop.sRemoveOrderItem(code) : facade().Shop.sAddOrderItem(code);
    const EnvelopeAnswer decoded = readEnvelope(answer);
    // An envelope error stops here and leaves the cell unchanged. An unreadable cart is reported
    // by readCart and also leaves the cell unchanged.
    if (!decoded.error.isEmpty()) return raise(decoded.error);
    if (Shared<ShopCart> next = readCart(decoded.content)) cart.set(std::move(next));
  });
}

// The argument list is ignored; confirmAndReload passes a list holding one empty string.
QString confirmOrder(const QStringList&) { return Backend::backendFacade().Shop.sConfirmOrder(); }

void confirmAndReload(std::function<void(const OrderResult&)> done) {
  // status is "success" on both the normal and the failed path. A failure shows only through
  // errorId and errorDescription, which the envelope read fills. The open order is then fetched
  // again, so the result carries the library's current cart.
  const auto finish = [done](const QString& answer) {
    OrderResult result;
    result.status = QStringLiteral("success");
    const EnvelopeAnswer confirmed = readEnvelope(answer);
    result.errorId = confirmed.errorId;
    result.errorDescription = confirmed.error;
    result.cart = newShopOrder();
    done(result);
  };
  ComputeHelper::computeOperation({QString()}, &confirmOrder)
      .then(QCoreApplication::instance(),
            [finish](const QString& answer) { guarded("order", [&] { finish(answer); }); })
      .onFailed(QCoreApplication::instance(), [finish](const ComputeError& error) {
        // On failure the exception text is passed to finish as if it were the answer, so the
        // envelope read turns it into errorDescription.
        guarded("order", [&] { finish(QString::fromUtf8(error.what())); });
      });
}

void checkout(QWidget* context, const std::shared_ptr<CartCell>& cart) {
  // The empty-cart test uses the cell's value at the time of the tap, and nothing is sent to the
  // library for an empty cart.
  if (!hasLines(cart->get())) {
    dialogHooks().showInfoDialog(appString(QStringLiteral("empty_cart_header")),
                                 appString(QStringLiteral("empty_cart_content")));
    return;
  }
  // The lambda holds the cell through the shared_ptr, which keeps it alive even if the list is
  // destroyed while the dialog is open.
  showOrderDialog(context, cart->get()).then([cart](const QVariant& value) {
    guarded("checkout", [&] {
      if (!value.canConvert<OrderResult>()) return;
      const OrderResult result = value.value<OrderResult>();
      // The cell is set before the status test, so a cancel also writes back the dialog's cart. A
      // missing cart becomes an empty one.
      cart->set(result.cart ? result.cart : std::make_shared<const ShopCart>());
      if (result.status != QLatin1String("success")) return;
      // The sound plays for every "success" status, including a confirmation that came back with
      // an error description.
      dialogHooks().playSound(QStringLiteral("shop_payment.mp3"), std::chrono::milliseconds(0));
      if (!result.errorDescription.isEmpty()) return raise(result.errorDescription);
      // The catalogue reloads only after the success message has closed.
      dialogHooks()
          .showInfoDialog(appString(QStringLiteral("shop_order_success_header")),
                          appString(QStringLiteral("shop_order_success_message")))
          .then([](const QVariant&) { reloadShop(); });
    });
  });
}

void buyItemWithOre(QWidget* context, const QString& code) {
  const ShopItem* item = findOreItem(code);
  if (!item) return;
  // The code is stored in the cell because the question's callback receives only the route;
  // callBuyWithOre reads the code back from there.
  cells().write(ShopCells::selectedItemProvider, std::optional<QString>(code));
  // Example: label "Lamp", price 30 and ticker "ORE" give "Buy Lamp? You will be charged 30 ORE".
  // A missing field becomes empty text or 0.
  const QString question = QStringLiteral("Buy ") + item->Label.value_or(QString()) +
                           QStringLiteral("? You will be charged ") + QString::number(item->Price.value_or(0)) +
                           QLatin1Char(' ') + item->PriceTicker.value_or(QString());
  showConfirmDialog(context, question, [](QWidget*, ModalRoute* route) { callBuyWithOre(route); });
}

void callBuyWithOre(ModalRoute* question) {
  if (question) question->close();
  const QString code = cells().value(ShopCells::selectedItemProvider).value_or(QString());
  const std::optional<QString> answer = attempt("ore purchase", [&] { return facade().Shop.sBuyItemWithOre(code); });
  // The cell is cleared before the outcome is examined, whether or not the call answered.
  cells().write(ShopCells::selectedItemProvider, std::optional<QString>());
  if (!answer) return raise(QStringLiteral("The purchase could not be made."));
  if (*answer == QLatin1String("OK")) {
    reloadShop();
  } else {
    raise(*answer);
  }
}

bool isNew(std::optional<qint64> effectiveDate, const QDateTime& now) {
  // Whole days are counted by integer division. Six days and 23 hours (604740 s) gives 6, so the
  // offer is new; exactly 604800 s gives 7, so it is not. A missing date counts all the seconds
  // since 1970, and a future date gives a negative count, which is below 7.
  const qint64 seconds = now.toSecsSinceEpoch() - effectiveDate.value_or(0);
  return seconds / 86400 < 7;
}

// There is no URL entry here, because validateCustomToken never checks the URL.
bool CustomTokenErrors::any() const {
  return !ticker.isEmpty() || !name.isEmpty() || !supply.isEmpty() || !award.isEmpty() || !description.isEmpty();
}

namespace {

// Both bounds are inclusive and counted in QString units. With low 4, "ABC" gets the range message
// and "ABCD" passes. Empty text always gets the empty message first.
QString lengthError(const QString& text, qsizetype low, qsizetype high, const QString& empty, const QString& range) {
  if (text.isEmpty()) return empty;
  if (text.size() < low || text.size() > high) return range;
  return QString();
}

QString supplyError(const QString& supply) {
  if (supply.isEmpty()) return QStringLiteral("Please enter a token supply value");
  // The code-point test below 128 limits isDigit to ASCII digits, so digits from other scripts are
  // rejected.
  if (!std::all_of(supply.begin(), supply.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; })) {
    return QStringLiteral("Token supply should be a whole number");
  }
  QString digits = supply;
  while (digits.size() > 1 && digits.front() == QLatin1Char('0')) digits.remove(0, 1);
  const bool inRange = digits.size() <= 4 && digits.toInt() >= 3 && digits.toInt() <= 7777;
  return inRange ? QString() : QStringLiteral("Token supply value should be between 3 and 7777");
}

}  // namespace

CustomTokenErrors validateCustomToken(const CustomTokenEntry& entry) {
  CustomTokenErrors errors;
  errors.ticker = lengthError(entry.ticker, 4, 12, QStringLiteral("Please enter a token ticker"),
                              QStringLiteral("Token ticker should be between 4 and 12 characters long"));
  errors.name = lengthError(entry.name, 4, 16, QStringLiteral("Please enter a token name"),
                            QStringLiteral("Token name should be between 4 and 16 characters long"));
  errors.supply = supplyError(entry.supply);
  // An award passes only if it is one of the four fixed choices; a missing or other value fails.
  if (!entry.award || !awardChoices().contains(*entry.award)) errors.award = QStringLiteral("Please choose a value");
  // A low bound of 1 can never produce the range message, because empty text is caught first; only
  // text longer than 120 units does.
  errors.description = lengthError(entry.description, 1, 120, QStringLiteral("Please enter a description"),
                                   QStringLiteral("Maximum of 120 characters are allowed"));
  return errors;
}

QStringList awardChoices() {
  return {QStringLiteral("0.07"), QStringLiteral("0.7"), QStringLiteral("7"), QStringLiteral("77")};
}

QString awardText(const QString& coins) {
  // Exact decimal arithmetic: whole coins and up to eight decimals.
  const qsizetype point = coins.indexOf(QLatin1Char('.'));
  const QString whole = point < 0 ? coins : coins.left(point);
  // Trace for "0.07": the point is at 1, so whole is "0" and fraction "07" is padded to
  // "07000000". That gives 0*100000000 + 7000000 = 7000000. For "77", the fraction pads to
  // "00000000", giving 7700000000. The true argument cuts off any ninth decimal.
  const QString fraction = (point < 0 ? QString() : coins.mid(point + 1)).leftJustified(8, QLatin1Char('0'), true);
  const qint64 satoshi = whole.toLongLong() * 100000000 + fraction.toLongLong();
  return QString::number(satoshi);
}

void addCustomToken(QWidget* context, ModalRoute* form, const CustomTokenEntry& entry) {
  const std::optional<QString> answer = attempt("custom token price", [&] {
    // The award is sent as satoshi digits. The argument order is description, award, name, supply,
    // ticker, url.
    return facade().Game.makeCustomToken(entry.description, awardText(entry.award.value_or(QString())), entry.name,
                                         entry.supply, entry.ticker, entry.url);
  });
  if (!answer) return raise(QStringLiteral("The token could not be priced."));
  // An answer that does not start with '{' is treated as refusal text. A JSON answer without a
  // readable TotalCost is reported whole.
  if (!answer->startsWith(QLatin1Char('{'))) return raise(*answer);
  const std::optional<QString> cost = totalCost(*answer);
  if (!cost) return raise(*answer);
  QString question = appString(QStringLiteral("custom_token_price"));
  question.replace(QStringLiteral("#p"), *cost);
  // The form stays open through pricing and the question. The QPointer lets the later "yes" check
  // whether the form still exists before closing it.
  QPointer<ModalRoute> keptForm(form);
  showConfirmDialog(context, question, [keptForm](QWidget*, ModalRoute* route) { confirmAddToken(route, keptForm); });
}

}  // namespace ShopActions
