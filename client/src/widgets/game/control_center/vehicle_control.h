#pragma once

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

#include "models/providers/global_state.h"
#include "models/providers/map_state_cells.h"
#include "models/providers/cell.h"

class BoatItem;
class TileGrid;
class ImageButton;

// The control center's boats page: one card per boat of the world held by
// `worldLoopProvider`, narrowed to the selected boat group, or else by the
// status filter, in a grid scrolling inside a box 440 high, and under it the
// automatic and random route buttons when boats can be sent. It follows the
// world, the group and the filter; it never reads the world itself. Cards are
// kept per boat code while their boat stays in the list.
class VehicleControl : public QWidget {
  Q_OBJECT
 public:
  explicit VehicleControl(QWidget* parent = nullptr);
  ~VehicleControl() override;

  // The cards shown, in grid order.
  QList<BoatItem*> cards() const;
  // The text shown instead of the grid ("" while cards show).
  QString emptyText() const;
  bool routeButtonsShown() const;

 private:
  void rebuild();
  std::shared_ptr<Cell<QString>> m_filter;
  QLabel* m_empty;
  QScrollArea* m_scroll;
  TileGrid* m_grid;
  QHash<QString, QPointer<BoatItem>> m_cards;
  QWidget* m_routeRow;
  ImageButton* m_auto;
  ImageButton* m_random;
};
