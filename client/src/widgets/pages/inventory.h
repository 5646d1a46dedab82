#pragma once

#include <QWidget>

class InventoryList;

// The inventory page's content: the list of the location on show. The main
// layout frames it with the chat or the inventory information bar.
class Inventory : public QWidget {
  Q_OBJECT

 public:
  explicit Inventory(QWidget* parent = nullptr);
  InventoryList* list() const { return m_list; }

 private:
  InventoryList* m_list;
};
