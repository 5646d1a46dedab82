#include "widgets/kit/tile_flow.h"

#include <QScrollBar>
#include <QSizePolicy>
#include <QVBoxLayout>

#include "widgets/kit/sticky_section_list.h"

TileFlow::TileFlow(TileGrid::Shape shape, const QString& objectName, QWidget* parent)
    : QWidget(parent), m_shape(shape) {
  setObjectName(objectName);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void TileFlow::setTiles(const QList<QWidget*>& tiles) {
  m_tiles.clear();
  for (QWidget* tile : tiles) {
    if (tile->parentWidget() != this) tile->setParent(this);
    m_tiles.append(tile);
  }
  updateGeometry();
  place();
}

int TileFlow::heightForWidth(int width) const {
  if (m_tiles.isEmpty()) return 0;
  return TileGrid::layoutFor(m_shape, width, static_cast<int>(m_tiles.size())).height;
}

QSize TileFlow::sizeHint() const { return QSize(400, heightForWidth(400)); }

void TileFlow::resizeEvent(QResizeEvent*) { place(); }

void TileFlow::place() {
  const TileGrid::Layout layout = TileGrid::layoutFor(m_shape, width(), static_cast<int>(m_tiles.size()));
  int index = 0;
  for (const auto& tile : m_tiles) {
    if (tile) {
      tile->setGeometry(layout.tile(index, m_shape));
      tile->show();
    }
    ++index;
  }
}

QScrollArea* TileFlow::scrolling(TileFlow* flow, const QString& objectName, QWidget* parent) {
  auto* area = new QScrollArea(parent);
  area->setObjectName(objectName);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
  area->verticalScrollBar()->setStyleSheet(listScrollBarStyle());
  auto* holder = new QWidget;
  auto* column = new QVBoxLayout(holder);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(flow);
  column->addStretch(1);
  area->setWidget(holder);
  return area;
}
