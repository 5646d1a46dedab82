#pragma once

// The inventory page's information bar: the items pinned with their "i"
// buttons (texts as they were when pinned), each card with the item's
// picture, label and description and a close cross that unpins it, made
// only as it comes into view; the intro card with the app string
// "inventory_info_bar" while nothing is pinned.

#include "widgets/kit/info_bar_panel.h"

class InventoryInfoBar : public InfoBarPanel {
  Q_OBJECT

 public:
  explicit InventoryInfoBar(QWidget* parent = nullptr);

 private:
  void refresh();
};
