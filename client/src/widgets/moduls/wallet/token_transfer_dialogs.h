#pragma once

#include <QWidget>

#include "helper/completion.h"
#include "models/backend/token_balance.h"

// The token options dialog, 450 x 450, dismissible: the app strings
// "select_token_transfer_header" and "select_token_transfer_line1" over a
// grid of the tokens' tiles (picture, name and balance). A tap on a tile sets
// `selectedTokenProvider` to its `tokenId` and closes the dialog; the close
// button sets it to none. Completes with no value.
Completion showTokenOptionsDialog(QWidget* context, const SharedList<TokenBalance>& tokens);

// The token transfer dialog of `token`, 450 x 450, dismissible: picture,
// name, balance, ticker, the receiver address (focused) and the quantity
// editor on `tokenCountProvider` (from 0 to the balance). Confirm closes it
// with ["success", address] as typed, cancel with ["cancel"].
Completion showWalletTokenTransferDialog(QWidget* context, const TokenBalance& token);
