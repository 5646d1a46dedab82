/*
 * Draws a cached, scaled-down pixmap centred in a box, reloading and rescaling it only when the
 * box's whole-pixel size changes.
 */
#include "widgets/kit/fitted_picture.h"

#include <QPainter>

#include "widgets/kit/shell_images.h"

void FittedPicture::draw(QPainter& painter, const QRectF& box) {
  // Boxes of one pixel or less are skipped, so no scaling to a size of zero is attempted.
  if (box.height() <= 1 || box.width() <= 1) return;
  const QSize size = box.size().toSize();
  if (m_scaledFor != size) {
    m_scaled = ShellImages::scaledDown(ShellImages::image(m_path), size);
    m_scaledFor = size;
  }
  if (m_scaled.isNull()) return;
  const QSizeF drawn = QSizeF(m_scaled.size());
  painter.drawPixmap(QPointF(box.center().x() - drawn.width() / 2, box.center().y() - drawn.height() / 2), m_scaled);
}
