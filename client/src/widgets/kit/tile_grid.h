#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

// A grid of equal tiles that fills its width: as many columns as tiles of at
// most `maxTileWidth` need (with `gap` between them and `inset` around them),
// each tile `aspect` times as wide as high. It sits in a scroll area and
// follows the width of the area's viewport; its height is what its rows need.
class TileGrid : public QWidget {
  Q_OBJECT
 public:
  struct Shape {
    int maxTileWidth;
    double aspect;  // width / height
    int gap;
    int inset;
  };

  // Where the tiles stand for `count` tiles at `width`.
  struct Layout {
    int columns = 1;
    double tileWidth = 0;
    double tileHeight = 0;
    int height = 0;
    QRect tile(int index, const Shape& shape) const;
  };
  static Layout layoutFor(const Shape& shape, int width, int count);

  TileGrid(Shape shape, QScrollArea* area, const QString& objectName);

  // The tiles, in order; the grid takes them as children (tiles no longer
  // listed are not deleted here).
  void setTiles(const QList<QWidget*>& tiles);
  const QList<QPointer<QWidget>>& tiles() const { return m_tiles; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();
  Shape m_shape;
  QPointer<QScrollArea> m_area;
  QList<QPointer<QWidget>> m_tiles;
};
