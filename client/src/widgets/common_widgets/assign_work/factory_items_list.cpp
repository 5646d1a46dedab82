/*
 * Stacks the factory intro, a 10 px gap and a grid of the items that takes the remaining height;
 * the grid is built even for an empty list.
 */
#include "widgets/common_widgets/assign_work/factory_items_list.h"

#include <QVBoxLayout>

#include "widgets/common_widgets/assign_work/work_items_grid.h"

FactoryItemsList::FactoryItemsList(SharedList<FactoryItems> items, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("factoryItemsList"));
  QVBoxLayout* column = WorkItemsGrid::listColumn(this, QStringLiteral("assign_work_factory_text"));
  column->addSpacing(10);
  m_grid = new WorkItemsGrid(workItemsOf(items), this);
  column->addWidget(m_grid, 1);
}
