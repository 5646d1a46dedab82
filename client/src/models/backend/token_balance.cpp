/*
 * Reads the JSON array of held tokens into a shared list, one TokenBalance per entry read by
 * TokenBalance::fromJson. balance and decimals come as two separate integer keys.
 */
#include "models/backend/token_balance.h"

#include "models/field_reader.h"

TokenBalance TokenBalance::fromJson(const JsonValue& object) {
  return readFields<TokenBalance>(object, "TokenBalance", "name", &TokenBalance::name, "tokenId",
                                  &TokenBalance::tokenId, "ticker", &TokenBalance::ticker, "imageUrl",
                                  &TokenBalance::imageUrl, "balance", &TokenBalance::balance, "decimals",
                                  &TokenBalance::decimals);
}

SharedList<TokenBalance> tokenBalanceFromJson(const QString& text) {
  return listFromJsonText<TokenBalance>(text, "TokenBalance");
}
