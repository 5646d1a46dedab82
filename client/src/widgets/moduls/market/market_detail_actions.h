#pragma once

// What the order book does with the game library and its cells: sorting a
// table (the sorted orders go back to the holder), creating a sell listing
// or a buy offer through their forms, cancelling an own order after a yes/no
// question, taking an order through an accept dialog, and pinning an order
// to the market's information bar. Every command runs on the UI thread but
// the confirmation `mConfirm`, which a compute worker runs behind the wait
// dialog. Failures go to the error dialog; nothing here throws.

#include <QString>
#include <QWidget>

#include <optional>

#include "models/backend/inventory_content_data.h"
#include "models/backend/market_items.h"
#include "models/backend/market_view_data.h"
#include "models/backend/token_sale_accept_tx.h"
#include "models/providers/global_state.h"

namespace MarketDetailActions {

// The book's three tables and the order type each lists.
enum class OrderTable { Faucet, Sell, Buy };
// "FAUCET", "TOKEN-BUY" (the Sell table: offers the player sells into) and
// "TOKEN-SELL" (the Buy table: listings the player buys from).
QString rowType(OrderTable table);
std::optional<OrderTable> tableOf(const QString& rowType);

// The cells that hold a table's sort column and direction.
struct SortCells {
  const CellDef<Cell<int>>& column;
  const CellDef<Cell<bool>>& ascending;
};
SortCells sortCellsOf(OrderTable table);

// Sorts the orders of `type` in the holder by column 0 (date), 1 (quantity)
// or 2 (price), ascending or not, and stores the column and direction in the
// cells of the table that lists them. The holder's list becomes the other
// orders followed by the sorted ones. No order of `type`: nothing changes.
void sortTable(int columnIndex, bool ascending, const QString& type);

// The Buy table's "Create new buy": the listing form for the book's asset
// `code` held in `inventory` (the book's view of it), then `mSubmitTokenSell`
// and the confirmation, the success dialog and, 1 s after it closes, the
// book's orders again. When `inventory` is not that of `location`, the
// inventory of `location` is loaded first and used instead. Without the item
// there: "no_items_header" / "no_items_content" and no form.
void createListing(QWidget* context, const QString& code, const QString& location,
                   const Shared<InventoryContent>& inventory);
// The Sell table's "Create new offer": the offer form with the asset's
// picture and label, then `mSubmitTokenBuy` at the inventory's location (the
// book's, loaded first as above) and the same ending.
void createOffer(QWidget* context, const QString& code, const QString& location,
                 const Shared<InventoryContent>& inventory, const QString& image, const QString& label);

// Cancel on a row of `table` of the book of `code` at `location`: the submit,
// then the question; "yes" confirms, drops the row and puts the id cell back
// to 0.
void cancelOrder(QWidget* context, OrderTable table, const QString& code, const QString& location, qint64 id);
// Bid on a row of `table` of the book of `code` at `location`: the submit,
// then the accept dialog over the asset's current market entry and the
// order; a confirmed deal shows "Transaction complete" and drops the row.
// A submit refused for an order that has left the market refreshes the book
// and says so in a "Notice" (`GoneOrders::goneText`); so does a cancel's.
void acceptOrder(QWidget* context, OrderTable table, const QString& code, const QString& location, qint64 id);

// An accepted submit of taking an order, its envelope read once: `deal` is
// the envelope's `Content`, the JSON text of the deal (`TokenSaleAcceptTx`).
struct AcceptedSubmit {
  QString deal;
};
// Submits taking order `id`: a listing, draw or stock order when `listing`
// (`mSubmitTokenSellAccept`), else a bid or faucet (`mSubmitTokenBuyAccept`).
// The accepted submit; a refusal (or an answer that is no envelope) is raised
// and gives nothing.
std::optional<AcceptedSubmit> submitAccept(bool listing, qint64 id);
// The deal an accepted submit carries, read only once the caller is about to
// show it; an unreadable deal throws RecordParseError, which the caller's
// report raises.
Shared<TokenSaleAcceptTx> dealOf(const AcceptedSubmit& submitted);

// Info on a row of the book of `code` at `location`: pins `order` with the
// asset's picture and label.
void pinOrder(OrderTable table, const MarketItems& order, const QString& code, const QString& location,
              const QString& image, const QString& label);

}  // namespace MarketDetailActions
