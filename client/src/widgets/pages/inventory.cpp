/*
 * Builds the inventory page as a margin-free column whose only widget is the inventory list,
 * created as the page's child.
 */
#include "widgets/pages/inventory.h"

#include <QVBoxLayout>

#include "widgets/moduls/inventory/inventory_list.h"

Inventory::Inventory(QWidget* parent) : QWidget(parent), m_list(new InventoryList(this)) {
  setObjectName(QStringLiteral("inventoryPage"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(m_list);
}
