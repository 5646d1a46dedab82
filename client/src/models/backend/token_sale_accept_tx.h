#pragma once

#include "models/record_types.h"

// A deal about to be accepted on the market: the `Content` of the `mSubmitTokenSellAccept` and
// `mSubmitTokenBuyAccept` envelopes.

struct TokenSaleAcceptTx {
  OptText assetCode;
  OptText tokenId;  // a text here
  OptText tokenTicker;
  OptText tokenName;
  OptInt quantity;
  OptInt askingPrice;  // satoshi
  OptInt networkFee;   // satoshi
  OptText sellingAddress;
  OptInt totalCostOfListing;  // satoshi

  static TokenSaleAcceptTx fromJson(const JsonValue& object);
};

Shared<TokenSaleAcceptTx> tokenSaleAcceptTxFromJson(const QString& text);
