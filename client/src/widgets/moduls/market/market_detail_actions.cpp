/*
 * Carries out the order book's actions against the market library: sorting a table, creating
 * listings and offers, cancelling and accepting orders, and pinning orders to the information bar.
 * Creation and cancellation submit, read the envelope, then run MarketConfirm; acceptance submits
 * and opens an accept dialog whose confirm runs it. A refusal on an existing order is first
 * checked through GoneOrders, so an order that left the market gives a notice and a refreshed book
 * instead of the raw error. Completed takes and cancels drop the order from the list and its
 * pinned card.
 */
#include "widgets/moduls/market/market_detail_actions.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

#include "api/backend.h"
#include "helper/dialog_hooks.h"
#include "helper/guard.h"
#include "models/backend/envelope_reader.h"
#include "models/providers/error_provider.h"
#include "models/providers/fetch_data_api.h"
#include "models/providers/info_bar_holders.h"
#include "models/providers/inventory_data_provider.h"
#include "models/providers/market_data_provider.h"
#include "widgets/common_widgets/confirm_dialog.h"
#include "widgets/kit/shell_strings.h"
#include "widgets/moduls/market/accept_dialogs.h"
#include "widgets/moduls/market/gone_orders.h"
#include "widgets/moduls/market/listing_form.h"
#include "widgets/moduls/market/market_confirm.h"
#include "widgets/moduls/market/market_detail_cells.h"
#include "widgets/kit/modal_route.h"

namespace MarketDetailActions {

namespace {

Backend& facade() { return Backend::backendFacade(); }
void raise(const QString& text) { cells().read(errorProvider).raiseErrorWithParams(text); }
QString id(qint64 value) { return QString::number(value); }

// Columns 0, 1 and 2 sort by date, quantity and price; any other column gives no key, so the rows
// are regrouped but not reordered.
std::optional<OptInt MarketOrder::*> sortKey(int columnIndex) {
  switch (columnIndex) {
    case 0:
      return &MarketOrder::txDate;
    case 1:
      return &MarketOrder::tokenQuantity;
    case 2:
      return &MarketOrder::price;
    default:
      return std::nullopt;
  }
}

// The form's result: ["success", quantity, price].
bool confirmed(const QVariant& result, QString* quantity, QString* price) {
  // A cancel (["cancel"]) and a tap outside (no value, so an empty list) both fail here.
  const QStringList list = result.toStringList();
  if (list.size() < 3 || list.front() != QLatin1String("success")) return false;
  *quantity = list.at(1);
  *price = list.at(2);
  return true;
}

// The inventory of the book's location: the book's own view of it when it is
// that location's, else loaded now. None when the load failed (reported).
std::optional<Shared<InventoryContent>> inventoryAt(const QString& location,
                                                    const Shared<InventoryContent>& inventory) {
  // The held inventory is reused only when it is of the same location. Otherwise the inventory
  // loads and the result is what its cell holds afterwards, which may be null. A load that throws
  // is reported and gives nothing.
  if (inventory && inventory->LocationCode == location) return inventory;
  std::optional<Shared<InventoryContent>> loaded;
  reported([&] {
    FetchDataApi().getInventoryData(location);
    loaded = cells().value(inventoryDataProvider);
  });
  return loaded;
}

// The pointer points into the inventory's own list and is valid only while that inventory is held.
const Item* heldItem(const Shared<InventoryContent>& inventory, const QString& code) {
  if (!inventory || !inventory->Items) return nullptr;
  for (const Item& item : *inventory->Items) {
    if (item.Code == code) return &item;
  }
  return nullptr;
}

using Submit = QString (*)(const QString& location, const QString& code, const QString& quantity, const QString& price);

// The ending both creations share: the submit, the confirmation, the
// success dialog and the orders again 1 s after it closed.
void submitOrder(Submit submit, const QString& where, const QString& code, const QString& location,
                 const QString& quantity, const QString& price, const QString& successKey) {
  // `where` is the location handed to the submit, `location` the one the orders reload for; they
  // differ when the inventory names another location code.
  reported([&] {
    const QString error = readEnvelope(submit(where, code, quantity, price)).error;
    // A refused submit ends here: no confirmation runs.
    if (!error.isEmpty()) return raise(error);
    MarketConfirm::run([code, location, successKey](const QString& refusal) {
      if (!refusal.isEmpty()) return raise(refusal);
      dialogHooks()
          .showInfoDialog(appString(successKey), appString(QStringLiteral("successful_action")))
          .then([code, location](const QVariant&) {
            // The book may be gone by then: only the code and location are kept.
            QTimer::singleShot(1000, QCoreApplication::instance(),
                               [code, location] { reported([&] { FetchDataApi().getMarketItems(code, location); }); });
          });
    });
  });
}

QString submitSell(const QString& location, const QString& code, const QString& quantity, const QString& price) {
  return facade().Market.mSubmitTokenSell(location, code, quantity, price);
}
QString submitBuy(const QString& location, const QString& code, const QString& quantity, const QString& price) {
  return facade().Market.mSubmitTokenBuy(location, code, quantity, price);
}

std::optional<MarketViewItem> assetEntry(const QString& code) {
  const Shared<MarketView>& view = cells().value(marketDataProvider);
  if (!view || !view->items) return std::nullopt;
  for (const MarketViewItem& item : *view->items) {
    if (item.assetCode == code) return item;
  }
  return std::nullopt;
}

std::optional<MarketItems> order(qint64 orderId) {
  const SharedList<MarketItems>& list = cells().value(marketItemsProvider);
  if (!list) return std::nullopt;
  for (const MarketItems& item : *list) {
    if (item.ID == orderId) return item;
  }
  return std::nullopt;
}

// The flag an order's pinned card carries: true for the orders that buy
// (the Sell and Faucet tables' rows), false for listings (the Buy table's).
bool buyOfferFlagOf(OrderTable table) { return table != OrderTable::Buy; }

// An order that is gone (taken or cancelled) leaves the list and the
// information bar.
void dropOrder(OrderTable table, qint64 orderId) {
  // The pinned card is keyed by id and flag together, so both must match.
  cells().read(marketItemsProvider).removeItem(orderId);
  cells().read(infoMarketItemsProvider).removeItemCode(orderId, buyOfferFlagOf(table));
}

// A submit on order `orderId` of the book of `code` at `location` that the
// library refused: when the order has left the market meanwhile (a trader
// withdrew or took it), the book shows the market as it is and the player
// reads why; any other refusal is reported as it came.
void refusedOn(const QString& code, const QString& location, qint64 orderId, const QString& refusal) {
  // The check fetches the open orders again, so a refusal costs one more library call before
  // anything is shown.
  if (GoneOrders::refreshIfGone(code, location, orderId)) {
    dialogHooks().showInfoDialog(QStringLiteral("Notice"), QString::fromLatin1(GoneOrders::goneText));
    return;
  }
  raise(refusal);
}

// Buy-table rows are listings and are taken with the sell-accept call; Sell and Faucet rows use
// the buy-accept call.
EnvelopeAnswer submitTake(bool listing, qint64 orderId) {
  return readEnvelope(listing ? facade().Market.mSubmitTokenSellAccept(id(orderId))
                              : facade().Market.mSubmitTokenBuyAccept(id(orderId)));
}

}  // namespace

// Buy, and any value outside the three, use the buy table's cells.
SortCells sortCellsOf(OrderTable table) {
  switch (table) {
    case OrderTable::Faucet:
      return {faucetColumnIndexProvider, faucetIsAscendingProvider};
    case OrderTable::Sell:
      return {sellColumnIndexProvider, sellIsAscendingProvider};
    case OrderTable::Buy:
      break;
  }
  return {buyColumnIndexProvider, buyIsAscendingProvider};
}

// The names cross: the Sell table holds "TOKEN-BUY" rows and the Buy table "TOKEN-SELL" rows.
QString rowType(OrderTable table) {
  switch (table) {
    case OrderTable::Faucet:
      return QStringLiteral("FAUCET");
    case OrderTable::Sell:
      return QStringLiteral("TOKEN-BUY");
    case OrderTable::Buy:
      break;
  }
  return QStringLiteral("TOKEN-SELL");
}

// The reverse of `rowType`; an unknown type gives nothing, and `sortTable` then leaves the list
// alone.
std::optional<OrderTable> tableOf(const QString& type) {
  for (OrderTable table : {OrderTable::Faucet, OrderTable::Sell, OrderTable::Buy}) {
    if (rowType(table) == type) return table;
  }
  return std::nullopt;
}

void sortTable(int columnIndex, bool ascending, const QString& type) {
  const std::optional<OrderTable> table = tableOf(type);
  const SharedList<MarketItems>& list = cells().value(marketItemsProvider);
  if (!table || !list) return;
  std::vector<MarketItems> others, sorted;
  // Splits the list into this type's rows and the rest, each keeping its order.
  for (const MarketItems& item : *list) (item.type == type ? sorted : others).push_back(item);
  // A table with no rows stores no sort choice.
  if (sorted.empty()) return;
  const SortCells sortCells = sortCellsOf(*table);
  // Column and direction are stored even when the column has no sort key.
  cells().acquire(sortCells.column)->set(columnIndex);
  cells().acquire(sortCells.ascending)->set(ascending);
  if (const auto key = sortKey(columnIndex)) {
    // Stable, so equal keys keep their order; a missing value sorts as 0. Example: quantities 5,
    // unset, 2 ascending become unset, 2, 5.
    std::stable_sort(sorted.begin(), sorted.end(), [key = *key, ascending](const MarketItems& a, const MarketItems& b) {
      const qint64 left = (a.*key).value_or(0);
      const qint64 right = (b.*key).value_or(0);
      return ascending ? left < right : right < left;
    });
  }
  // This table's rows go after all others, so each sort moves them to the end of the list while
  // the other rows keep their relative order.
  others.insert(others.end(), sorted.begin(), sorted.end());
  cells().read(marketItemsProvider).fillMarketData(std::make_shared<const std::vector<MarketItems>>(std::move(others)));
}

void createListing(QWidget* context, const QString& code, const QString& location,
                   const Shared<InventoryContent>& inventory) {
  // A failed inventory load ends here, already reported.
  const std::optional<Shared<InventoryContent>> here = inventoryAt(location, inventory);
  if (!here) return;
  const Item* item = heldItem(*here, code);
  // The player holds none of the asset here: a notice instead of the form.
  if (!item) {
    dialogHooks().showInfoDialog(appString(QStringLiteral("no_items_header")),
                                 appString(QStringLiteral("no_items_content")));
    return;
  }
  // Submits at the inventory's location code, falling back to the book's location when it has
  // none.
  const QString where = (*here)->LocationCode.value_or(location);
  showBidDialog(context, *item, QStringLiteral("Create new buy"))
      .then(context, [where, code, location](const QVariant& result) {
        QString quantity, price;
        if (!confirmed(result, &quantity, &price)) return;
        submitOrder(&submitSell, where, code, location, quantity, price, QStringLiteral("successful_listing"));
      });
}

void createOffer(QWidget* context, const QString& code, const QString& location,
                 const Shared<InventoryContent>& inventory, const QString& image, const QString& label) {
  const std::optional<Shared<InventoryContent>> here = inventoryAt(location, inventory);
  if (!here) return;
  // An offer needs no held item; a null inventory, or one without a location code, submits at the
  // book's location.
  const QString where = *here && (*here)->LocationCode ? *(*here)->LocationCode : location;
  showCreateOfferDialog(context, image, label).then(context, [where, code, location](const QVariant& result) {
    QString quantity, price;
    if (!confirmed(result, &quantity, &price)) return;
    submitOrder(&submitBuy, where, code, location, quantity, price, QStringLiteral("successful_offering"));
  });
}

void cancelOrder(QWidget* context, OrderTable table, const QString& code, const QString& location, qint64 orderId) {
  // Stored before the submit: the confirm handler later drops whatever id this cell holds, then
  // resets it to 0.
  cells().write(marketIdProvider, orderId);
  const bool listing = table == OrderTable::Buy;
  reported([&] {
    const QString answer = listing ? facade().Market.mSubmitTokenSellCancel(id(orderId))
                                   : facade().Market.mSubmitTokenBuyCancel(id(orderId));
    const QString error = readEnvelope(answer).error;
    // A refused cancel goes through `refusedOn`, so a gone order refreshes the book instead of
    // showing the error.
    if (!error.isEmpty()) return refusedOn(code, location, orderId, error);
    const QString question =
        appString(listing ? QStringLiteral("market_cancel_token_sell") : QStringLiteral("market_cancel_token_buy"));
    showConfirmDialog(context, question, [table](QWidget*, ModalRoute* dialog) {
      // The confirm dialog may close before the confirmation answers; the guarded pointer then
      // skips the close.
      const QPointer<ModalRoute> open(dialog);
      MarketConfirm::run([open, table](const QString& refusal) {
        if (refusal.isEmpty()) {
          // The dropped id is read from the cell when the confirmation answers, not captured when
          // the cancel began.
          dropOrder(table, cells().value(marketIdProvider));
          cells().write(marketIdProvider, qint64(0));
          if (open) open->close();
          return;
        }
        if (open) open->close();
        raise(refusal);
      });
    });
  });
}

// Submits the take only; a refusal is raised as it came, without the gone-order check, and gives
// nothing.
std::optional<AcceptedSubmit> submitAccept(bool listing, qint64 orderId) {
  const EnvelopeAnswer answer = submitTake(listing, orderId);
  if (!answer.succeeded()) {
    raise(answer.error);
    return std::nullopt;
  }
  return AcceptedSubmit{answer.content};
}

// Parses the submit's content as the transaction the accept dialogs show.
Shared<TokenSaleAcceptTx> dealOf(const AcceptedSubmit& submitted) { return tokenSaleAcceptTxFromJson(submitted.deal); }

void acceptOrder(QWidget* context, OrderTable table, const QString& code, const QString& location, qint64 orderId) {
  cells().write(marketIdProvider, orderId);
  const bool listing = table == OrderTable::Buy;
  reported([&] {
    const EnvelopeAnswer answer = submitTake(listing, orderId);
    if (!answer.succeeded()) return refusedOn(code, location, orderId, answer.error);
    const AcceptedSubmit submitted{answer.content};
    const std::optional<MarketViewItem> asset = assetEntry(code);
    const std::optional<MarketItems> taken = order(orderId);
    // Without the asset's entry or the order (the view was reloaded for
    // another location meanwhile) there is nothing to show: no dialog.
    if (!asset || !taken) return;
    const Shared<TokenSaleAcceptTx> deal = dealOf(submitted);
    // Listings open the sell dialog, always without the draw header; the other tables open the buy
    // dialog, with the faucet header for Faucet rows.
    const Completion closed = listing ? showSellDialog(context, false, *deal, *asset, *taken)
                                      : showBuyDialog(context, *asset, *taken, table == OrderTable::Faucet, *deal);
    closed.then([table, orderId](const QVariant& result) {
      // Only the dialog's success closes with a value (an empty string); cancel, a tap outside and
      // a refusal give none.
      if (!result.isValid()) return;
      dialogHooks().showInfoDialog(QStringLiteral("Transaction complete"),
                                   appString(QStringLiteral("transaction_success")));
      dropOrder(table, orderId);
    });
  });
}

// Missing fields become 0 or empty. The card is added under its id and buy-offer flag, and carries
// the book's code and location, which `GoneOrders` matches on when it unpins.
void pinOrder(OrderTable table, const MarketItems& item, const QString& code, const QString& location,
              const QString& image, const QString& label) {
  const bool buyOffer = buyOfferFlagOf(table);
  MarketInfoBarItem card;
  card.id = item.ID.value_or(0);
  card.txDate = item.txDate.value_or(0);
  card.tokenQuantity = item.tokenQuantity.value_or(0);
  card.txHash = item.txHash.value_or(QString());
  card.assetImgUrl = image;
  card.assetLabel = label;
  card.buyOfferFlag = buyOffer;
  card.price = item.price.value_or(0);
  card.assetCode = code;
  card.location = location;
  cells().read(infoMarketItemsProvider).addItemCode(card.id, buyOffer, card);
}

}  // namespace MarketDetailActions
