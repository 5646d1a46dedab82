#pragma once

#include <QWidget>

#include "models/game/research_items.h"

class WorkItemsGrid;

// The research centre's works in the assign-work dialog: the
// "assign_work_research_text" intro over the grid when there is any work;
// otherwise "no_researchable_items" in large type.
class ResearchItemsList : public QWidget {
  Q_OBJECT
 public:
  explicit ResearchItemsList(SharedList<ResearchItems> items, QWidget* parent = nullptr);
  // Null when there is nothing to research.
  WorkItemsGrid* grid() const { return m_grid; }

 private:
  WorkItemsGrid* m_grid = nullptr;
};
