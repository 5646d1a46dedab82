#pragma once

#include "models/providers/global_state.h"
#include "models/backend/wallet_data.h"
#include "models/providers/record_holder.h"

// The wallet view; none until the first load.
class WalletDataNotifier final : public RecordHolder<WalletData> {
 public:
  explicit WalletDataNotifier(StateContainer&) {}
  // The state becomes `wallet`, always.
  void fillWalletData(Shared<WalletData> wallet) { replace(std::move(wallet)); }
};

inline const CellDef<WalletDataNotifier> walletDataProvider = holderCell<WalletDataNotifier>("walletDataProvider");
