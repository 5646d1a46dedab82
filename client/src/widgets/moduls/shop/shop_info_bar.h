#pragma once

// The shop page's information bar: the offers pinned with the "i" buttons of
// the shop list (picture, label and description as they were when pinned)
// and the draw and stock orders pinned from their tables, in the order they
// were pinned, each with a close cross that unpins it; the intro card with
// the app string "shop_info_bar" while nothing is pinned. The order cards
// follow the amount-display preference.

#include "widgets/kit/info_bar_panel.h"

class ShopInfoBar : public InfoBarPanel {
  Q_OBJECT

 public:
  explicit ShopInfoBar(QWidget* parent = nullptr);

 private:
  void refresh();
};
