#pragma once

// A card's picture: drawn scaled down (never up) to fit a box, centred in
// it, and kept scaled while the box keeps its size.

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

class FittedPicture {
 public:
  explicit FittedPicture(QString path) : m_path(std::move(path)) {}

  // Draws the picture in `box`; nothing when it cannot be read.
  void draw(QPainter& painter, const QRectF& box);

 private:
  QString m_path;
  QPixmap m_scaled;
  QSize m_scaledFor;
};
