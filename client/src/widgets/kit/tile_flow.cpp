/*
 * Keeps a section's tiles as children and places them as TileGrid::layoutFor says for its own
 * width, reporting the grid's height through heightForWidth. With lazy tiles it holds one slot per
 * index and makes a tile only once materialize finds it near the visible rectangle. place runs on
 * every resize and tile change: it moves the tiles that exist and then materializes again for the
 * last rectangle it was given.
 */
#include "widgets/kit/tile_flow.h"

#include <QScrollBar>
#include <QSizePolicy>
#include <QVBoxLayout>

#include "widgets/kit/list_scroll_bar.h"

TileFlow::TileFlow(TileGrid::Shape shape, const QString& objectName, QWidget* parent)
    : QWidget(parent), m_shape(shape) {
  setObjectName(objectName);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void TileFlow::setTiles(const QList<QWidget*>& tiles) {
  // Dropping the factory keeps a later materialize from making tiles beside the given ones.
  m_make = nullptr;
  m_count = static_cast<int>(tiles.size());
  m_tiles.clear();
  for (QWidget* tile : tiles) {
    if (tile->parentWidget() != this) tile->setParent(this);
    m_tiles.append(tile);
  }
  updateGeometry();
  place();
}

void TileFlow::setLazyTiles(int count, Factory make) {
  m_tiles.clear();
  m_count = count;
  m_make = std::move(make);
  // Each slot starts null; a slot whose tile is destroyed turns null again, and materialize makes
  // it anew.
  for (int i = 0; i < count; ++i) m_tiles.append(QPointer<QWidget>());
  updateGeometry();
  place();
}

void TileFlow::materialize(const QRect& visible) {
  // The rectangle is kept even when nothing is made now, so place can materialize with it after a
  // resize.
  m_visible = visible;
  if (!m_make || visible.isEmpty()) return;
  const TileGrid::Layout layout = TileGrid::layoutFor(m_shape, width(), m_count);
  // A quarter screen more on each side, so a scroll rarely shows a gap.
  const QRect wanted = visible.adjusted(0, -visible.height() / 4, 0, visible.height() / 4);
  for (int i = 0; i < m_count; ++i) {
    if (m_tiles[i]) continue;
    const QRect box = layout.tile(i, m_shape);
    if (!box.intersects(wanted)) continue;
    QWidget* tile = m_make(i, this);
    tile->setGeometry(box);
    tile->show();
    m_tiles[i] = tile;
  }
}

int TileFlow::heightForWidth(int width) const {
  // An empty flow takes no height at all, not even its insets.
  if (m_count == 0) return 0;
  return TileGrid::layoutFor(m_shape, width, m_count).height;
}

// The hint is the grid's height at a nominal 400 px width.
QSize TileFlow::sizeHint() const { return QSize(400, heightForWidth(400)); }

void TileFlow::resizeEvent(QResizeEvent*) { place(); }

void TileFlow::place() {
  const TileGrid::Layout layout = TileGrid::layoutFor(m_shape, width(), m_count);
  int index = 0;
  for (const auto& tile : m_tiles) {
    if (tile) {
      tile->setGeometry(layout.tile(index, m_shape));
      tile->show();
    }
    ++index;
  }
  // A new width can bring tiles that were not yet made into view.
  materialize(m_visible);
}

QScrollArea* TileFlow::scrolling(TileFlow* flow, const QString& objectName, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setObjectName(objectName);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The second selector reaches the viewport's child, the holder, so the page behind shows through
  // both.
  area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  area->verticalScrollBar()->setStyleSheet(listScrollBarStyle());
  auto* holder = new QWidget;
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(flow);
  // The stretch keeps the flow at the top when it is shorter than the view.
  column->addStretch(1);
  area->setWidget(holder);
  return area;
}
