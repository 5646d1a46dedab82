/*
 * Computes the geometry of a grid of equal tiles, and makes TileGrid the widget of a scroll area:
 * it sizes itself to the viewport's width and the grid's height and places its tiles whenever the
 * viewport is resized or the tiles change.
 */
#include "widgets/kit/tile_grid.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

QRect TileGrid::Layout::tile(int index, const Shape& shape) const {
  const int row = index / columns;
  const int column = index % columns;
  const double x = shape.inset + column * (tileWidth + shape.gap);
  const double y = shape.inset + row * (tileHeight + shape.gap);
  // Positions are rounded and sizes floored, so a tile stays within its fractional width.
  return QRect(QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))),
               QSize(static_cast<int>(std::floor(tileWidth)), static_cast<int>(std::floor(tileHeight))));
}

TileGrid::Layout TileGrid::layoutFor(const Shape& shape, int width, int count) {
  Layout layout;
  const double usable = std::max(1, width - 2 * shape.inset);
  // Width 1000, inset 10, gap 10, maxTileWidth 200: usable 980, 980 / 210 = 4.67 gives 5 columns,
  // each (980 − 40) / 5 = 188 wide.
  layout.columns = std::max(1, static_cast<int>(std::ceil(usable / (shape.maxTileWidth + shape.gap))));
  layout.tileWidth = std::max(1.0, (usable - shape.gap * (layout.columns - 1)) / layout.columns);
  layout.tileHeight = layout.tileWidth / shape.aspect;
  // Rows round up; no tiles give no rows and a height of twice the inset.
  const int rows = (count + layout.columns - 1) / layout.columns;
  layout.height =
      static_cast<int>(std::ceil(2 * shape.inset + rows * layout.tileHeight + std::max(0, rows - 1) * shape.gap));
  return layout;
}

TileGrid::TileGrid(Shape shape, QScrollArea* area, const QString& objectName) : m_shape(shape), m_area(area) {
  setObjectName(objectName);
  area->setWidget(this);
  // Not resizable: place sets the grid's size itself.
  area->setWidgetResizable(false);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The viewport's resizes come through eventFilter, which places the tiles again.
  area->viewport()->installEventFilter(this);
}

void TileGrid::setTiles(const QList<QWidget*>& tiles) {
  m_tiles.clear();
  for (QWidget* tile : tiles) {
    if (tile->parentWidget() != this) tile->setParent(this);
    tile->show();
    m_tiles.append(tile);
  }
  place();
}

bool TileGrid::eventFilter(QObject* watched, QEvent* event) {
  if (m_area && watched == m_area->viewport() && event->type() == QEvent::Resize) place();
  // The event is only watched, never consumed.
  return QWidget::eventFilter(watched, event);
}

void TileGrid::place() {
  if (!m_area) return;
  const int width = m_area->viewport()->width();
  const Layout layout = layoutFor(m_shape, width, static_cast<int>(m_tiles.size()));
  resize(width, layout.height);
  int index = 0;
  for (const auto& tile : m_tiles) {
    if (tile) tile->setGeometry(layout.tile(index, m_shape));
    ++index;
  }
}
