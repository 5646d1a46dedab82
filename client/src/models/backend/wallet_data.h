#pragma once

#include "models/record_types.h"

// The coin wallet with its transactions (`wGetWalletView`).

// One wallet transaction.
struct Transaction {
  OptInt ID;
  OptText TxHash;
  OptText TxType;  // "RECEIVE" for an incoming transaction
  OptInt Value;    // satoshi
  OptText TokenTicker;
  OptInt TokenID;  // an integer here
  OptInt TokenQuantity;
  OptInt TxDate;  // Unix seconds
  OptInt Status;

  static Transaction fromJson(const JsonValue& object);
};

struct WalletData {
  OptInt CurrentBallance;  // spelt so
  OptReal CurrentBalanceMonetary;
  SharedList<Transaction> Transactions;

  static WalletData fromJson(const JsonValue& object);
};

Shared<WalletData> walletDataFromJson(const QString& text);
