#pragma once

// The inventory page's list: a header bar ("Inventory at: " and the
// location, the capacity, the city selector and the four kind chips) over
// the items of `inventoryDataProvider` grouped by tier, each group under a
// sticky "Tier " header that collapses it, each item a card in its radial
// menu of actions. It redraws whenever the record, a filter, the selected
// item or meld, `cityProvider` or `canSeeCitiesProvider` changes, and every
// redraw asks the library for each drawn group's item options again.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

#include "models/backend/inventory_content_data.h"
#include "widgets/moduls/inventory/inventory_cells.h"

class StickySectionList;

class InventoryList : public QWidget {
  Q_OBJECT

 public:
  explicit InventoryList(QWidget* parent = nullptr);

  // Sets `selectedItemProvider` to `code` (the card's tap).
  void selectItem(const QString& code);
  StickySectionList* list() const { return m_list; }
  // How many times the list has been built (for tests and benchmarks).
  int builds() const { return m_builds; }
  // Builds the list from the cells now.
  void refresh();

 private:
  void refreshHeader(const Shared<InventoryContent>& record);
  void refreshBody();
  void addTierGroup(const Shared<InventoryContent>& record, qint64 tier, const QList<InventoryType>& hidden,
                    const QList<qint64>& collapsed);

  std::shared_ptr<Cell<std::optional<QString>>> m_selectedItem;
  std::shared_ptr<Cell<std::optional<QString>>> m_selectedMeld;
  QLabel* m_title;
  QLabel* m_capacity;
  QComboBox* m_cities;
  std::array<QPushButton*, 4> m_chips{};
  QLabel* m_empty;
  StickySectionList* m_list;
  int m_builds = 0;
};
