#pragma once

// The tile grid of one section of a longer list: equal tiles laid out as
// `TileGrid::layoutFor` says for the width the list gives it, as high as its
// rows need (it tells its layout through heightForWidth).

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

#include <functional>

#include "widgets/kit/tile_grid.h"

class TileFlow : public QWidget {
  Q_OBJECT

 public:
  TileFlow(TileGrid::Shape shape, const QString& objectName, QWidget* parent = nullptr);

  // The tiles, in order; the flow takes them as children.
  void setTiles(const QList<QWidget*>& tiles);
  // `count` tiles made only once they come into view: `make(index, parent)`
  // makes tile `index` when `materialize` first finds it in sight.
  using Factory = std::function<QWidget*(int index, QWidget* parent)>;
  void setLazyTiles(int count, Factory make);
  // Makes the lazy tiles that stand within `visible` (this widget's
  // coordinates) and the rows next to it.
  void materialize(const QRect& visible);
  int tileCount() const { return m_count; }
  const QList<QPointer<QWidget>>& tiles() const { return m_tiles; }

  // A transparent scroll area over `parent` that holds `flow` at its top,
  // with the lists' scrollbar.
  static QScrollArea* scrolling(TileFlow* flow, const QString& objectName, QWidget* parent);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();

  TileGrid::Shape m_shape;
  QList<QPointer<QWidget>> m_tiles;
  int m_count = 0;
  Factory m_make;
  QRect m_visible;
};
