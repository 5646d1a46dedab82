/*
 * Reads the deal shown before a market accept from the answer text into a shared record.
 */
#include "models/backend/token_sale_accept_tx.h"

#include "models/field_reader.h"

TokenSaleAcceptTx TokenSaleAcceptTx::fromJson(const JsonValue& object) {
  // The three prices are read as sent; totalCostOfListing is not derived here from askingPrice and
  // networkFee.
  return readFields<TokenSaleAcceptTx>(
      object, "TokenSaleAcceptTx", "assetCode", &TokenSaleAcceptTx::assetCode, "tokenId", &TokenSaleAcceptTx::tokenId,
      "tokenTicker", &TokenSaleAcceptTx::tokenTicker, "tokenName", &TokenSaleAcceptTx::tokenName, "quantity",
      &TokenSaleAcceptTx::quantity, "askingPrice", &TokenSaleAcceptTx::askingPrice, "networkFee",
      &TokenSaleAcceptTx::networkFee, "sellingAddress", &TokenSaleAcceptTx::sellingAddress, "totalCostOfListing",
      &TokenSaleAcceptTx::totalCostOfListing);
}

Shared<TokenSaleAcceptTx> tokenSaleAcceptTxFromJson(const QString& text) {
  return recordFromJsonText<TokenSaleAcceptTx>(text, "TokenSaleAcceptTx");
}
