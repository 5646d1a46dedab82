#pragma once

// The wallet page's information bar: the transactions pinned with the
// table's "Info" buttons, each card drawn from the current wallet view (a
// pinned transaction the view no longer holds is left out): the coin
// picture and the type, "Time: " and the time of day, "Token ticker: " for a
// token transaction, "Copy hash" and "Open in browser", and the close cross
// that unpins it; only the cards in view are made. The intro card, 200 high
// at the top, carries the app string "wallet_info_bar".

#include "widgets/kit/info_bar_panel.h"

class WalletInfoBar : public InfoBarPanel {
  Q_OBJECT

 public:
  explicit WalletInfoBar(QWidget* parent = nullptr);

 private:
  // `dataChanged`: the wallet view was reloaded.
  void refresh(bool dataChanged);
};
