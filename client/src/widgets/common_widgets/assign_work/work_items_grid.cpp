/*
 * Lays out work tiles in a scrolling grid and keeps their highlight in step with the shared
 * selection cell. A click on a tile toggles its code in the cell, and both the cell's listener and
 * the click path call showSelection. Tiles are placed by hand on every resize, and the sheet is
 * sized to hold every row.
 */
#include "widgets/common_widgets/assign_work/work_items_grid.h"

#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

#include "helper/theme.h"
#include "widgets/common_widgets/assign_work/assign_work_dialog.h"
#include "widgets/common_widgets/assign_work/assign_work_dialog_item.h"
#include "widgets/kit/plain_label.h"
#include "widgets/kit/shell_strings.h"

WorkItemsGrid::WorkItemsGrid(const std::vector<const WorkItem*>& items, QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("assignWorkGrid"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The sheet is not resizable because placeTiles sets its size itself.
  setWidgetResizable(false);
  auto* sheet = new QWidget;
  sheet->setObjectName(QStringLiteral("assignWorkGridSheet"));
  sheet->setAutoFillBackground(false);
  setWidget(sheet);
  clearBackground(this);
  StateContainer& cells = globalStateContainer();
  m_selection = cells.acquire(selectedWorkProvider);
  listen(this, *m_selection, [this](const QString&) { showSelection(); });
  const QString selected = m_selection->value();
  for (const WorkItem* item : items) {
    m_tiles.push_back(new AssignWorkListItem(
        *item, !selected.isEmpty() && item->code.value_or(QString()) == selected,
        [this](const QString& code) { selectWorkItem(code); }, sheet));
  }
}

void WorkItemsGrid::selectWorkItem(const QString& code) {
  // Clicking the selected tile again clears the choice.
  m_selection->set(m_selection->value() == code ? QString() : code);
  showSelection();
}

void WorkItemsGrid::showSelection() {
  const QString selected = m_selection->value();
  for (AssignWorkListItem* tile : m_tiles) tile->setSelected(!selected.isEmpty() && tile->code() == selected);
}

void WorkItemsGrid::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  placeTiles();
}

void WorkItemsGrid::placeTiles() {
  const int width = viewport()->width() - 2 * inset;
  // Rounding the column count up keeps each tile at most maxTileWidth plus a fraction of one gap
  // wide, and there is always at least one column.
  const int columns = qMax(1, static_cast<int>(std::ceil(double(width) / (maxTileWidth + gap))));
  const int tileWidth = qMax(1, (width - (columns - 1) * gap) / columns);
  // Tiles keep a 25 to 17 shape: a tile 200 wide is 136 high.
  const int tileHeight = tileWidth * 17 / 25;
  int index = 0;
  for (AssignWorkListItem* tile : m_tiles) {
    const int row = index / columns;
    const int column = index % columns;
    tile->setGeometry(inset + column * (tileWidth + gap), inset + row * (tileHeight + gap), tileWidth, tileHeight);
    ++index;
  }
  // The row count rounds up, so 5 tiles in 2 columns need 3 rows; the sheet height adds both
  // insets and the gaps between rows.
  const int rows = (static_cast<int>(m_tiles.size()) + columns - 1) / columns;
  widget()->resize(viewport()->width(), 2 * inset + rows * tileHeight + qMax(0, rows - 1) * gap);
}

QVBoxLayout* WorkItemsGrid::listColumn(QWidget* list, const QString& introKey) {
  auto* column = new QVBoxLayout(list);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  if (introKey.isEmpty()) return column;
  QLabel* intro = plainLabel(appString(introKey), balooFont(14, QFont::Normal, true), Theme::accent,
                             QStringLiteral("assignWorkIntro"), list);
  intro->setWordWrap(true);
  column->addWidget(intro);
  return column;
}
