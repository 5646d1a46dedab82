#pragma once

#include <QWidget>

#include "models/game/factory_items.h"

class WorkItemsGrid;

// The factory's products in the assign-work dialog: the
// "assign_work_factory_text" intro and, 10 px below, the grid of tiles
// (empty for an empty list).
class FactoryItemsList : public QWidget {
  Q_OBJECT
 public:
  explicit FactoryItemsList(SharedList<FactoryItems> items, QWidget* parent = nullptr);
  WorkItemsGrid* grid() const { return m_grid; }

 private:
  WorkItemsGrid* m_grid;
};
