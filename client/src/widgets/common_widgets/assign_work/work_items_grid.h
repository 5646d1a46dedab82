#pragma once

#include <QScrollArea>

#include <memory>
#include <vector>

#include "models/game/factory_items.h"
#include "models/providers/cell.h"

class AssignWorkListItem;
class QVBoxLayout;

// The tiles of the assign-work lists: 15 px of space around, tiles at most
// 180 wide (three a row in the dialog), 10 px apart, 25 wide for every 17
// high, scrolling vertically. It holds the dialog's selection
// (`selectedWorkProvider`) while it lives and shows exactly the tiles whose
// code is selected; a tap toggles the tile's code in it.
class WorkItemsGrid : public QScrollArea {
  Q_OBJECT
 public:
  static inline constexpr int inset = 15;
  static inline constexpr int maxTileWidth = 180;
  static inline constexpr int gap = 10;

  explicit WorkItemsGrid(const std::vector<const WorkItem*>& items, QWidget* parent = nullptr);

  const std::vector<AssignWorkListItem*>& tiles() const { return m_tiles; }
  // The column of a list: the intro text of `introKey` (none when empty) in
  // "Baloo" 14 italic, centred.
  static QVBoxLayout* listColumn(QWidget* list, const QString& introKey);

  // Selects `code`, or clears the selection when it is the selected one.
  void selectWorkItem(const QString& code);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void placeTiles();
  void showSelection();
  std::shared_ptr<Cell<QString>> m_selection;
  std::vector<AssignWorkListItem*> m_tiles;
};

// The items of a work list as their shared part, in order; none for an absent list.
template <class Item>
std::vector<const WorkItem*> workItemsOf(const SharedList<Item>& list) {
  std::vector<const WorkItem*> items;
  if (list)
    for (const Item& item : *list) items.push_back(&item);
  return items;
}
