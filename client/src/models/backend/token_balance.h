#pragma once

#include "models/record_types.h"

// The tokens the player holds (`wGetTokenBalance`, a JSON array; its caller handles the answer "null" first).

// One token the player holds.
struct TokenBalance {
  OptText name;
  OptText tokenId;  // a text here; the token argument of wTokenTransferTx
  OptText ticker;
  OptText imageUrl;
  OptInt balance;
  OptInt decimals;

  static TokenBalance fromJson(const JsonValue& object);
};

SharedList<TokenBalance> tokenBalanceFromJson(const QString& text);
