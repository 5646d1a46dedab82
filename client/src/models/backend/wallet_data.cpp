/*
 * Reads the coin wallet. WalletData::fromJson takes the two balance keys and a Transactions array
 * of Transaction records. walletDataFromJson parses the answer text into a shared record.
 */
#include "models/backend/wallet_data.h"

#include "models/field_reader.h"

Transaction Transaction::fromJson(const JsonValue& object) {
  return readFields<Transaction>(
      object, "Transaction", "ID", &Transaction::ID, "TxHash", &Transaction::TxHash, "TxType", &Transaction::TxType,
      "Value", &Transaction::Value, "TokenTicker", &Transaction::TokenTicker, "TokenID", &Transaction::TokenID,
      "TokenQuantity", &Transaction::TokenQuantity, "TxDate", &Transaction::TxDate, "Status", &Transaction::Status);
}

WalletData WalletData::fromJson(const JsonValue& object) {
  // The key CurrentBallance must keep the server's spelling to fill its member.
  return readFields<WalletData>(object, "WalletData", "CurrentBallance", &WalletData::CurrentBallance,
                                "CurrentBalanceMonetary", &WalletData::CurrentBalanceMonetary, "Transactions",
                                &WalletData::Transactions);
}

Shared<WalletData> walletDataFromJson(const QString& text) {
  return recordFromJsonText<WalletData>(text, "WalletData");
}
