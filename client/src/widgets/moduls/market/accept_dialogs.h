#pragma once

// The dialogs that take somebody else's order once its acceptance was
// submitted: they show the deal and the order (a light blue card 550 x 500,
// built once when it opens) and ask for confirmation. Confirm runs the
// market's confirmation on a compute worker behind the wait dialog: success
// closes the dialog with "" (the caller then says "Transaction complete" and
// drops the order); a refusal closes it with no value and then shows the
// error. Cancel and a tap outside close it with no value and send nothing.

#include <QString>
#include <QWidget>

#include "helper/completion.h"
#include "models/backend/market_items.h"
#include "models/backend/market_view_data.h"
#include "models/backend/shop_market_items.h"
#include "models/backend/token_sale_accept_tx.h"

// The player buys: a listing of the order book (`asset`, `item`) or an order
// of the draw and stock tables (`marketAsset`, `marketItem`). Its header is
// the app string "market_buy_dialog_header_draft" with `drawFlag`, else
// "market_sell_dialog_header_token"; amounts "Qty: ", "Price: " (asking
// price) and "Total: " (total cost).
Completion showSellDialog(QWidget* context, bool drawFlag, const TokenSaleAcceptTx& tx, const MarketViewItem& asset,
                          const MarketItems& item);
Completion showSellDialog(QWidget* context, bool drawFlag, const TokenSaleAcceptTx& tx,
                          const ShopMarketItems& marketAsset, const ShopMarketItem& marketItem);

// The player sells into a buy offer or, with `faucetFlag`, a faucet order.
// Its header is the app string "market_buy_dialog_header_faucet" or
// "market_buy_dialog_header_token"; amounts "Qty: ", "Offering: " (asking
// price), "Fees: " (total cost) and "Earn: " (the difference, which may be
// negative).
Completion showBuyDialog(QWidget* context, const MarketViewItem& asset, const MarketItems& order, bool faucetFlag,
                         const TokenSaleAcceptTx& tx);
